#pragma once

#include <string>

#include "online/booking_export.h"

// What the export of booking orders to the linked accounting program asks of
// the program around it. The window layer answers with the open closing,
// its store of closing transactions and message boxes; tests with a script.
class IBookingOrderSteps : public IBookingExportClosing
{
public:
    // 0 none, 1 Larnex Fendral, 2 Larnex Pyldra.
    virtual int LinkedProgram() const = 0;
    // The program-choice dialog; false unless OK (a choice is then linked).
    virtual bool ChooseProgram() = 0;
    // Started by the client-manager program and not in test mode.
    virtual bool ClientManagerMode() const = 0;
    virtual std::string ClientManagerVersion() const = 0;
    // Asks the client-manager program for the customer's accounting data;
    // true when it answered "1".
    virtual bool ClientManagerGivesAccountingData() = 0;
    virtual bool AllTransactionsBalance() const = 0;
    // Asks `textId` with `buttonsId`; the 1-based button chosen.
    virtual int Ask(int textId, int buttonsId) = 0;
    virtual void Warn(int textId) = 0;
    virtual void ShowPage(int pageId) = 0;
    // The page of closing transactions holds an unfinished change (and the
    // user has been told so).
    virtual bool IsTransactionEditPending() = 0;
    virtual bool HasTransactionsToExport() const = 0;
    // The exchange file in the closing's SIE store folder; empty for none.
    virtual std::string ExchangeFilePath() = 0;
    // Writes the transactions to be booked as booking orders (SIE kind 2).
    virtual bool WriteBookingOrders(const std::string& path) = 0;
    // Deletes the file, and its folder when that holds nothing any more.
    virtual void RemoveExchangeFile(const std::string& path) = 0;
    // True when the program took the file or the user was told to read it
    // in (`manual` set).
    virtual bool TransferToFendral(const std::string& path, bool& manual) = 0;
    virtual bool ImportIntoPyldra(const std::string& path) = 0;
};

namespace bookingorders
{
constexpr int kCommand = 33041;
constexpr int kProgramFendral = 1;
constexpr int kProgramPyldra = 2;
constexpr int kPageClosingCheck = 14002;

constexpr int kTextVersionTooOld = 29750;
constexpr int kTextNoAccountingData = 29751;
constexpr int kTextUnbalanced = 29752;
constexpr int kButtonsUnbalanced = 29753;
constexpr int kTextReadOnly = 29755;
constexpr int kButtonsYesNo = 29756;
constexpr int kTextNothingToExport = 29757;
constexpr int kTextStopped = 29758;
constexpr int kTextProgramCannotImport = 29759;

// "Larnex Fendral", "Larnex Pyldra", else empty.
std::string ProgramName(int program);

// The whole command: every stop before the hand-over leaves the
// transactions unmarked and the export unrecorded; after it the exchange
// file goes (unless the user reads it in by hand) and the export is
// recorded only when the program took it.
void RunBookingOrderExport(IBookingOrderSteps& steps);
} // namespace bookingorders
