#include "export/automation/automation_bus.h"

#include <gio/gio.h>
#include <unistd.h>

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "export/automation/automation_application.h"
#include "report/templates/template_file.h"

namespace {

const char kIntrospection[] =
    "<node>"
    "  <interface name='TRVXTamrell.Application'>"
    "    <method name='GetTamrellVersion'><arg type='s' name='answer' direction='out'/></method>"
    "    <method name='GetTamrellInfo'><arg type='s' name='request' direction='in'/>"
    "      <arg type='s' name='answer' direction='out'/></method>"
    "    <method name='DoTamrellExport'><arg type='s' name='request' direction='in'/>"
    "      <arg type='s' name='answer' direction='out'/></method>"
    "  </interface>"
    "</node>";

} // namespace

struct CAutomationBus::CState
{
    // A call that waits for the one running: its parameters and the
    // invocation that is answered when its turn comes.
    struct CWaitingCall
    {
        std::string sender;
        std::string method;
        GVariant* parameters = nullptr;
        GDBusMethodInvocation* invocation = nullptr;
    };

    CAutomationApplication& application;
    std::function<void()> lastCallerLeft;
    GDBusConnection* connection = nullptr;
    GDBusNodeInfo* node = nullptr;
    guint registration = 0;
    guint ownerId = 0;
    bool ownsName = false;
    std::string holder;                 // the caller that holds the lock
    bool holderLeft = false;            // it left the bus while its call ran
    bool running = false;               // a method runs (and may pump the loop)
    std::deque<CWaitingCall> waiting;   // calls that came while it ran
    std::map<std::string, guint> watch; // callers still on the bus
    guint graceTimer = 0;
    static constexpr guint kGraceMilliseconds = 1500;

    CState(CAutomationApplication& app, std::function<void()> left) : application(app), lastCallerLeft(std::move(left))
    {
    }

    bool SameUser(const char* sender)
    {
        GError* error = nullptr;
        GVariant* reply = g_dbus_connection_call_sync(connection, "org.freedesktop.DBus", "/org/freedesktop/DBus",
                                                      "org.freedesktop.DBus", "GetConnectionUnixUser",
                                                      g_variant_new("(s)", sender), G_VARIANT_TYPE("(u)"),
                                                      G_DBUS_CALL_FLAGS_NONE, 5000, nullptr, &error);
        if (!reply)
        {
            g_clear_error(&error);
            return false;
        }
        guint32 uid = 0;
        g_variant_get(reply, "(u)", &uid);
        g_variant_unref(reply);
        return uid == static_cast<guint32>(::getuid());
    }

    // The holder's lock and export folders go; the next caller is served.
    void FreeHolder()
    {
        holder.clear();
        holderLeft = false;
        application.Release();
    }

    static void CallerVanished(GDBusConnection*, const gchar* name, gpointer data)
    {
        auto* state = static_cast<CState*>(data);
        const auto it = state->watch.find(name);
        if (it != state->watch.end())
        {
            g_bus_unwatch_name(it->second);
            state->watch.erase(it);
        }
        // A holder whose call still runs keeps its export folder until the
        // call is over; then the lock is free at once.
        if (state->holder == name)
        {
            if (state->running)
                state->holderLeft = true;
            else
                state->FreeHolder();
        }
        state->StartGraceWhenAlone();
    }

    // A caller that follows at once (a client making its calls one process
    // after another) still finds the server: it ends only when nobody has
    // called for a moment. Each leaving starts the moment afresh.
    void StartGraceWhenAlone()
    {
        if (watch.empty() && lastCallerLeft)
        {
            CancelGrace();
            graceTimer = g_timeout_add(kGraceMilliseconds, &CState::GraceOver, this);
        }
    }

    void CancelGrace()
    {
        if (graceTimer)
            g_source_remove(graceTimer);
        graceTimer = 0;
    }

    static gboolean GraceOver(gpointer data)
    {
        auto* state = static_cast<CState*>(data);
        state->graceTimer = 0;
        // A call that still runs ends first; its end starts the moment anew.
        if (!state->running && state->watch.empty() && state->lastCallerLeft)
            state->lastCallerLeft();
        return G_SOURCE_REMOVE;
    }

    static void Answer(GDBusMethodInvocation* invocation, const std::string& answer)
    {
        g_dbus_method_invocation_return_value(invocation, g_variant_new("(s)", answer.c_str()));
    }

    // Runs one call. The caller holds the lock from before the method runs,
    // so a call that comes while the method pumps the main loop (a progress
    // window) finds it held.
    void Serve(CWaitingCall& call)
    {
        std::string answer;
        if (!holder.empty() && holder != call.sender)
            answer = application.LockAnswer();
        else
        {
            holder = call.sender;
            running = true;
            const char* request = "";
            if (call.parameters && g_variant_is_of_type(call.parameters, G_VARIANT_TYPE("(s)")))
                g_variant_get(call.parameters, "(&s)", &request);
            if (call.method == "GetTamrellVersion")
                answer = application.GetTamrellVersion();
            else if (call.method == "GetTamrellInfo")
                answer = application.GetTamrellInfo(request);
            else
                answer = application.DoTamrellExport(request);
            running = false;
            // Another program of this user holds the lock: nobody here does.
            if (!application.HoldsLock())
                holder.clear();
            if (holderLeft)
                FreeHolder();
        }
        Answer(call.invocation, answer);
        if (call.parameters)
            g_variant_unref(call.parameters);
        StartGraceWhenAlone();
    }

    static void MethodCall(GDBusConnection*, const gchar* sender, const gchar*, const gchar*, const gchar* method,
                           GVariant* parameters, GDBusMethodInvocation* invocation, gpointer data)
    {
        auto* state = static_cast<CState*>(data);
        if (!sender || !state->SameUser(sender))
        {
            Answer(invocation,
                   state->application.RefusedAnswer("Larnex Tamrell tar bara emot anrop från samma användare."));
            return;
        }
        // A new caller keeps the server: the end its predecessor's leaving
        // set off is called off.
        state->CancelGrace();
        if (!state->watch.count(sender))
            state->watch[sender] = g_bus_watch_name_on_connection(state->connection, sender,
                                                                  G_BUS_NAME_WATCHER_FLAGS_NONE, nullptr,
                                                                  &CState::CallerVanished, state, nullptr);
        // Another caller while the holder is there: refused at once.
        if (!state->holder.empty() && state->holder != sender && !state->holderLeft)
        {
            Answer(invocation, state->application.LockAnswer());
            return;
        }
        state->waiting.push_back({sender, method, parameters ? g_variant_ref(parameters) : nullptr, invocation});
        // A call that comes while one runs waits for its end (the running
        // one serves it when it returns here); one call runs at a time.
        if (state->running)
            return;
        while (!state->waiting.empty())
        {
            CWaitingCall call = state->waiting.front();
            state->waiting.pop_front();
            state->Serve(call);
        }
    }
};

CAutomationBus::CAutomationBus(CAutomationApplication& application, std::function<void()> lastCallerLeft)
    : m_state(std::make_unique<CState>(application, std::move(lastCallerLeft)))
{
}

CAutomationBus::~CAutomationBus()
{
    m_state->CancelGrace();
    for (const auto& [name, id] : m_state->watch)
        g_bus_unwatch_name(id);
    if (m_state->ownerId)
        g_bus_unown_name(m_state->ownerId);
    if (m_state->registration)
        g_dbus_connection_unregister_object(m_state->connection, m_state->registration);
    if (m_state->node)
        g_dbus_node_info_unref(m_state->node);
    if (m_state->connection)
        g_object_unref(m_state->connection);
}

bool CAutomationBus::OwnsName() const { return m_state->ownsName; }

void CAutomationBus::ReleaseName()
{
    // The release waits for the bus's answer, so every call the bus sent
    // here before it has arrived and is answered from the main loop; the
    // bus starts a new server for any later caller.
    if (m_state->ownerId)
        g_bus_unown_name(m_state->ownerId);
    m_state->ownerId = 0;
    m_state->ownsName = false;
}

bool CAutomationBus::Start(std::string& error, const std::string& address)
{
    GError* gerror = nullptr;
    if (address.empty())
        m_state->connection = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &gerror);
    else
        m_state->connection = g_dbus_connection_new_for_address_sync(
            address.c_str(),
            static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                              G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
            nullptr, nullptr, &gerror);
    if (!m_state->connection)
    {
        error = std::string("Ingen förbindelse med sessionsbussen: ") + (gerror ? gerror->message : "");
        g_clear_error(&gerror);
        return false;
    }
    m_state->node = g_dbus_node_info_new_for_xml(kIntrospection, nullptr);
    static const GDBusInterfaceVTable vtable = {&CState::MethodCall, nullptr, nullptr, {}};
    m_state->registration = g_dbus_connection_register_object(m_state->connection, kObjectPath,
                                                              m_state->node->interfaces[0], &vtable, m_state.get(),
                                                              nullptr, &gerror);
    if (!m_state->registration)
    {
        error = std::string("Automationsobjektet kunde inte registreras: ") + (gerror ? gerror->message : "");
        g_clear_error(&gerror);
        return false;
    }
    m_state->ownerId = g_bus_own_name_on_connection(
        m_state->connection, kBusName, G_BUS_NAME_OWNER_FLAGS_DO_NOT_QUEUE,
        [](GDBusConnection*, const gchar*, gpointer data) { static_cast<CState*>(data)->ownsName = true; },
        [](GDBusConnection*, const gchar*, gpointer data) { static_cast<CState*>(data)->ownsName = false; },
        m_state.get(), nullptr);
    return true;
}

std::string AutomationServiceFilePath()
{
    std::string home;
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        home = data;
    else if (const char* user = std::getenv("HOME"); user && *user)
        home = std::string(user) + "/.local/share";
    if (home.empty())
        return {};
    return home + "/dbus-1/services/" + CAutomationBus::kBusName + ".service";
}

namespace {

std::string ServiceFileText(const std::string& program)
{
    // Exec follows the shell's quoting: the path in double quotes, with
    // backslash, quote, dollar and backquote escaped.
    std::string quoted = "\"";
    for (char c : program)
    {
        if (c == '\\' || c == '"' || c == '$' || c == '`')
            quoted += '\\';
        quoted += c;
    }
    quoted += '"';
    return std::string("[D-BUS Service]\nName=") + CAutomationBus::kBusName + "\nExec=" + quoted + " -Automation\n";
}

} // namespace

bool WriteAutomationServiceFile(const std::string& program, std::string& error)
{
    const std::string path = AutomationServiceFilePath();
    if (path.empty() || program.empty() || program.find('\n') != std::string::npos)
    {
        error = "Automationsservern kan inte registreras: ingen mapp för användarens data.";
        return false;
    }
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    if (!WriteFileViaTemp(path, ServiceFileText(program)))
    {
        error = "Kan ej skapa '" + path + "'.";
        return false;
    }
    return true;
}

bool RemoveAutomationServiceFile(std::string& error)
{
    const std::string path = AutomationServiceFilePath();
    std::error_code ec;
    if (path.empty() || (!std::filesystem::remove(path, ec) && ec))
    {
        error = "Kan inte ta bort '" + path + "'.";
        return false;
    }
    return true;
}

bool AutomationServiceFileNames(const std::string& program)
{
    std::ifstream in(AutomationServiceFilePath(), std::ios::binary);
    if (!in)
        return false;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str() == ServiceFileText(program);
}
