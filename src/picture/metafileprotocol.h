#pragma once

// How the program talks to its metafile helper. The program runs
//     pellmark-metafile FILE LONGER_SIDE
// and reads the helper's standard output, whose meaning its exit code gives. Standard error
// carries only the libraries' own chatter and is not read.
namespace picture::metafileprotocol {

inline constexpr char kHelperName[] = "pellmark-metafile";

inline constexpr int kExitRendered = 0; // stdout: the picture as PNG, LONGER_SIDE pixels long
inline constexpr int kExitFailed = 1;   // stdout: why, one line of UTF-8 meant for the user
inline constexpr int kExitUsage = 2;    // wrong arguments; stdout empty

} // namespace picture::metafileprotocol
