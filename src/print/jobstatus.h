#pragma once
// What the print server said about the job sent last from this thread.

#include <QString>

namespace print {

// Empty when the server took the job (or when there is no print server to ask); otherwise
// the server's reason for refusing it. Qt sends the job when the painter ends but keeps the
// server's answer to itself, so this is the only way to learn that a job never got queued.
QString lastJobRefusal();

} // namespace print
