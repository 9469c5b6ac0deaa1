#pragma once

#include <functional>
#include <string>

struct SReceivedClosing;

// The checks on what the exchange component hands back after a receive: the
// organisation number and the closing name become folder names under the
// data folder, the form goes into BOLAG.BIN.

// Empty when the received closing may be placed; else the message.
std::string CheckReceivedClosing(const SReceivedClosing& received);

// A folder name made of digits and '-' only, with at least one digit (what a
// company key may be).
bool IsValidCompanyKey(const std::string& key);
// One folder name: not empty, not "." or "..", no separator or control
// character.
bool IsValidClosingFolderName(const std::string& name);

// The question shown when the received form differs from the company's.
std::string ChangeFormQuestion(const std::string& presentForm, const std::string& companyName,
                               const std::string& receivedForm);

// Places the company file of a checked received closing in its company
// folder (created when missing): a new company gets BOLAG.BIN with the
// received name and form; an existing one whose form differs is asked
// (askChange gets the question, true changes) and on yes gets the file
// written anew with its own name and the received form. False with `error`
// when the folder or file could not be written.
bool PlaceReceivedCompanyFile(const std::string& companyFolder, const SReceivedClosing& received,
                              const std::function<bool(const std::string&)>& askChange, std::string& error);
