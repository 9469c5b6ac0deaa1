#pragma once

class CKHAppData;

// The accounting program the client-manager program's start data name: 1
// "Fendral", 2 "Pyldra" by the last folder name of the accounting-program
// folder (without regard to case), 0 for any other.
int AccountingProgramKindOf(const CKHAppData& startData);
