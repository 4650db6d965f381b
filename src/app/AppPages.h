#pragma once
// The program's composition: the pages the main window holds, by the layout's custom tags.
#include "core/shell/PageCatalog.h"

PageCatalog AppPageCatalog();
