#pragma once
// The connectivity test of the desktop program: Qt's network information (NetworkManager
// on Linux, the network list on Windows) when a backend is available, else none (the state
// is unknown and requests go out).

namespace edumetra::ui {

// Installs the test for the analytics client; call on the user-interface thread.
void InstalaConectividadeQt();

}  // namespace edumetra::ui
