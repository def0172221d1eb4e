#pragma once

namespace orvana {

// The longest wait for a file to appear, in short pauses, for every writer and copier of the program: a
// working copy just taken, a schedule file just replaced, a protocol, the mailer's address file, a client
// file handed to the editor.
//
// A file written on this workstation is there at once; one in a shared timing folder on a network drive
// can take a moment before the share shows it. 50 CasovacSleep pauses are 5 s (20 s on a slow
// workstation): ample for a slow share, while a share that has gone away stops the operation with its
// error text instead of keeping the window in its waits for ever.
inline constexpr int kFileWaitPauses = 50;

}  // namespace orvana
