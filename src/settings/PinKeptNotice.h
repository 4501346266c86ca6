#pragma once

// The operator's notice that no credential store took the pairing PIN, so that the parameter
// file keeps it: shown once while the program runs.
namespace settings {

void tellPinKeptInFile();

}  // namespace settings
