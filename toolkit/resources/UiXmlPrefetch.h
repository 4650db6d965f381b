#pragma once
// Documents read ahead on a helper thread: a window's pages name their layouts while the window's own
// layout is still being built, and each is parsed there while the UI thread builds the ones before it.
#include <optional>

#include "toolkit/resources/UiXml.h"

// Queues the file for the helper thread; nothing when it is queued already. Any thread.
void UiPrefetchXmlFile(const UiString& fullPath);
// The document read ahead for the file, waiting for it when its reading is still running; taken once, so a
// later read sees the file as it is then. False when the file was not read ahead. Any thread.
bool UiTakePrefetchedXml(const UiString& fullPath, std::optional<UiXmlElement>& document);
// Drops the documents not taken (toolkit shut-down).
void UiDropPrefetchedXml();
