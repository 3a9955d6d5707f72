// Cutting the process's network connections from outside, as a lost signal or a server that hangs up does: every
// connected TCP socket is shut down both ways. The descriptors stay open for their owners, who see the end of the
// stream or an error and must cope; listening sockets are left alone, so servers keep taking new connections.
#pragma once

namespace desktop::shake {

// Returns how many connections were cut.
int cutConnections();

} // namespace desktop::shake
