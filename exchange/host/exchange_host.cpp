/*
 * Runs one command against a loaded exchange library and answers with a process exit code. The
 * library is loaded first, then an object is created over the scripted dialogs, given a caption
 * and a stock of answers, and the command is matched together with its exact argument count. The
 * branches hand their result to Answer, which prints from the dialogs' log, so the component's
 * call must have finished by then.
 */
#include "exchange/host/exchange_host.h"

#include "exchange/client/exchange_library.h"
#include "exchange/host/scripted_dialogs.h"

namespace {

constexpr const char* kCaption = "Exchange host";

int Answer(int32_t result, const CScriptedDialogs& dialogs, std::ostream& out)
{
    // Progress, status and file choice entries stay in the log but are not printed.
    for (const auto& entry : dialogs.log) {
        if (entry.kind == "message" || entry.kind == "question")
            out << entry.kind << ": " << entry.text << "\n";
    }
    out << (result == QMZ_S_OK ? "S_OK" : "E_ABORT") << "\n";
    return result == QMZ_S_OK ? 0 : 1;
}

} // namespace

int RunExchangeHost(const std::vector<std::string>& args, CScriptedDialogs& dialogs, std::ostream& out)
{
    // Just the command and the library are required here; each branch below checks its own count.
    if (args.size() < 2) {
        out << "usage: <command> <library> ...\n";
        return 2;
    }
    const std::string& command = args[0];
    std::string error;
    std::shared_ptr<CExchangeLibrary> library = CExchangeLibrary::Load(args[1], error);
    if (!library) {
        out << "cannot use " << args[1] << ": " << error << "\n";
        return 2;
    }
    auto object = CExchangeObject::Create(library, dialogs.Table());
    if (!object) {
        out << "no object\n";
        return 2;
    }
    const auto& f = object->F();
    QMZExchange2* obj = object->Get();
    f.setHeaderText(obj, kCaption);
    // Eight times button 1, added behind answers the caller has already queued. A question after
    // the last queued answer gets 0.
    for (int i = 0; i < 8; ++i)
        dialogs.answers.push_back(1);

    if (command == "send-closing" && args.size() == 6) {
        // The file to write reaches the component as the reply to its file choice; the SavePathIn
        // argument below stays empty.
        dialogs.paths.push_back(args[5]);
        // Starts as null because the component leaves an out string untouched when it fails.
        char* where = nullptr;
        const int32_t result = f.sendTamrell(obj, args[2].c_str(), "", "Host AB", args[3].c_str(), "1",
                                             args[4].c_str(), 0, "", &where, 1);
        out << "SavePathOut: " << library->Take(where) << "\n";
        return Answer(result, dialogs, out);
    }
    if (command == "receive-closing" && args.size() == 4) {
        dialogs.paths.push_back(args[2]);
        char *kundNr = nullptr, *namn = nullptr, *orgNr = nullptr, *type = nullptr, *tamrell = nullptr,
             *where = nullptr;
        // The file was queued as a dialog reply above, so the call itself gets just the data
        // folder, which comes last on the command line.
        const int32_t result = f.receiveTamrell(obj, args[3].c_str(), &kundNr, &namn, &orgNr, &type, &tamrell, "",
                                                &where, "", "", 1);
        out << "OrgNr: " << library->Take(orgNr) << "\nNamn: " << library->Take(namn)
            << "\nTamrell: " << library->Take(tamrell) << "\nCompanyType: " << library->Take(type)
            << "\nKundNr: " << library->Take(kundNr) << "\nSavePathOut: " << library->Take(where) << "\n";
        return Answer(result, dialogs, out);
    }
    if (command == "send-audit" && args.size() == 6) {
        char* where = nullptr;
        // The company folder goes in as a direct argument, so no path is queued for this command.
        const int32_t result = f.sendRevisionUtanQMZ(obj, args[2].c_str(), "Host AB", args[3].c_str(),
                                                     args[4].c_str(), args[5].c_str(), 0, "", &where, 0, 0);
        out << "SavePathOut: " << library->Take(where) << "\n";
        return Answer(result, dialogs, out);
    }
    if (command == "describe" && args.size() == 3) {
        char *orgNr = nullptr, *kundNr = nullptr, *namn = nullptr, *rakAr = nullptr;
        const int32_t result = f.getRevisionInfo(obj, args[2].c_str(), &orgNr, &kundNr, &namn, &rakAr);
        out << "OrgNr: " << library->Take(orgNr) << "\nKundNr: " << library->Take(kundNr)
            << "\nNamn: " << library->Take(namn) << "\nRakAr: " << library->Take(rakAr) << "\n";
        return Answer(result, dialogs, out);
    }
    // There are no out strings to print. The call runs before Answer's body, so the log is
    // complete when it is read.
    if (command == "receive-audit" && args.size() == 4)
        return Answer(f.receiveRevision(obj, args[2].c_str(), args[3].c_str()), dialogs, out);
    // A known command with the wrong number of arguments ends here too, after the library has been
    // loaded.
    out << "unknown command or wrong arguments: " << command << "\n";
    return 2;
}
