#pragma once
// The fault on demand of the crash-dump test build (environment FWS_FORCE_FAULT): "heap" first
// overruns a heap block across its neighbours, as a buffer overrun would, then faults; any
// other value faults at once. Nothing happens without the variable.
void ForceFaultOnDemand();
