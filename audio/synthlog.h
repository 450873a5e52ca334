// The synthesiser's log, bounded: it logs from the audio thread, and a hostile tune can make it
// warn thousands of times a second. A few lines per tune say what went wrong.
#pragma once

namespace tarvo {

// Routes the synthesiser's process-wide log through the bound; SoundLibrary does it, once.
void InstallSynthLog();
// A fresh allowance of lines, for a tune just loaded.
void RenewSynthLog();

}  // namespace tarvo
