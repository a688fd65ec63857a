#ifndef VHC_TESTS_SUPPORT_PRIVATENETWORK_H
#define VHC_TESTS_SUPPORT_PRIVATENETWORK_H

#include <functional>

// Moves the calling process into a network namespace of its own that has
// only a loopback interface, so a scan of 127.0.0.x meets only the servers
// of this program, whatever other test programs run beside it.  False when
// the system refuses (no privilege); the process then stays where it was.
// Call it on the main thread before any server thread starts.
bool EnterPrivateNetwork();

// Socket descriptors the process holds open at this moment.
int OpenSocketDescriptors();

// Polls until the condition holds or the time is up; its last answer.
bool WaitUntil(const std::function<bool()>& condition, int timeoutMs);

#endif
