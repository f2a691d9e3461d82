/*
 * Both peers pass window changes straight to the toolkit they refer to, which keeps the log; that
 * toolkit must outlive them.
 */
#include "platform/toolkit/headless/headless_peers.h"

#include "platform/toolkit/headless/headless_toolkit.h"

void HeadlessWindowPeer::WindowChanged(CWnd& window, WindowChange change) {
    toolkit_.recordPeerChange(window, change);
}

void HeadlessGridPeer::WindowChanged(CWnd& window, WindowChange change) {
    toolkit_.recordPeerChange(window, change);
}
