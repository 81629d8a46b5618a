#pragma once

// `tallywick --decipher`: each named input deciphered with the key its
// clues find (a Caesar shift, a key of several alphabets in any of its
// forms), or with the key given.

#include "cli/command_line.h"

namespace tallywick::cli {

// Writes every input deciphered to standard output as UTF-8, case kept and
// every character but A-Z as it is: exit status 0. An input for which no
// key is found is told on standard error, "tallywick: NAME: no key found
// (KIND)", and nothing is written: exit status 1. An input that cannot be
// read is told as a report's is: exit status 2.
int RunDecipher(const CommandLine& command);

}  // namespace tallywick::cli
