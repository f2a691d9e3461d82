#pragma once

class CWnd;

// Whether `window` is a CWnd that has been constructed and not yet destroyed; lets a
// posted command find out that its target is gone. Framework-internal.
bool IsLiveWindow(const CWnd* window);
