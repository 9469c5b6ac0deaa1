/*
 * Builds the program's settings dialog and carries its values between the controls and an
 * SSetupValues. SetValues loads the members, CreateControls makes the controls, OnInitDialog
 * connects the two, and OnOK checks the input and writes the result of GetValues to m_result,
 * which a cancelled dialog leaves alone. The auto-save choice goes its own way: m_autoSave has no
 * connected control and is read from the list in OnOK. The further dialogs are reached through
 * GetAppSetupHooks, and report texts changed there are taken at once, apart from this dialog's OK.
 */
#include "app/app_setup_dlg.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/settings.h>
#include <wx/stattext.h>

#include "app/app_setup_hooks.h"
#include "closing/bokf_data.h"
#include "ui/frame/app_main_frame.h"
#include "ui/frame/bitmap_button.h"
#include "ui/frame/modal_container_dlg.h"
#include "app/online_address.h"
#include "online/login/service_settings.h"
#include "app/report_settings_store.h"
#include "closing/settings/app_settings.h"
#include "ui/ctrl/check_button.h"
#include "ui/ctrl/combo.h"
#include "ui/ctrl/spin_button.h"
#include "ui/dialog/edit_ctrl.h"
#include "util/file/message_box.h"
#include "util/file/shell.h"
#include "util/value/format.h"
#include "util/value/res_string.h"

namespace
{
constexpr int kTextCaption = 20560;
constexpr int kTextCheckGroup = 20561;
constexpr int kTextCheckBeforePrint = 20562;
constexpr int kTextCheckBeforeLockExport = 20563;
constexpr int kTextWindowGroup = 20564;
constexpr int kTextToolBar = 20565;
constexpr int kTextStatusBar = 20566;
constexpr int kTextAskBeforeModify = 20567;
constexpr int kTextMarginGroup = 20568;
constexpr int kTextMarginTop = 20569;
constexpr int kTextMarginLeft = 20570;
constexpr int kTextMarginRight = 20571;
constexpr int kTextMarginBottom = 20572;
constexpr int kTextMarginCut = 28606;
constexpr int kTextMarginNote = 28607;
constexpr int kTextMarginMissing = 28608;
constexpr int kTextZeroLabel = 20573;
constexpr int kTextZeroDigit = 20574;
constexpr int kTextZeroDash = 20575;
constexpr int kTextAutoSave = 20576;
constexpr int kTextMyPageGroup = 20577;
constexpr int kTextEmail = 20578;
constexpr int kTextSignup = 20579;
constexpr int kTextMyPageInfo = 20580;
constexpr int kTextHideNavigate = 20581;
constexpr int kTextAnnualReport = 20582;
constexpr int kTextReportSetup = 20583;
constexpr int kTextRates = 20584;
constexpr int kTextOk = 20585;
constexpr int kTextCancel = 20586;
constexpr int kTextHelp = 20587;
constexpr int kTextESignGroup = 28602;
constexpr int kTextESignAddress = 28603;
constexpr int kTextESignAffiliate = 28604;
constexpr int kTextOnlineGroup = 28847;
constexpr int kTextHomeAddress = 28848;
constexpr int kTextDirectoryAddress = 28849;
constexpr int kTextMinSidaAddress = 28850;

// The picture of the "Min sida" group, described as the owner-drawn buttons are.
constexpr const char* kPictureDesc = "s_CC_MENU_KVITTRA:";
constexpr int kMarginEditWidth = 44;

wxString Text(int id)
{
    return wxString::FromUTF8(LoadResString(id));
}

// A field's label as a message names it: without its mnemonic and colon.
std::string FieldName(int labelId)
{
    // A label "&Vänster:" gives "Vänster". Going byte by byte is enough for UTF-8, since '&' and
    // ':' never occur inside a longer character.
    std::string name;
    for (const char c : LoadResString(labelId))
        if (c != '&' && c != ':')
            name += c;
    return name;
}

unsigned MarginEditStyle()
{
    // The kind of edit and its flags share one style word, so they are joined bit by bit.
    // CreateControls uses the same style for all four margins.
    return EDITSTYLE_EDITABLE | static_cast<unsigned>(EDITKIND_INT);
}
} // namespace

CAppSetup::CAppSetup() : CBaseDialog(kTemplateId) {}

CAppSetup::~CAppSetup() = default;

CReportSettings& CAppSetup::Report() const
{
    // The settings given to this dialog, if there are any, else the program's own. RunReportSetup
    // both reads and writes through here, so that the two steps meet the same object.
    return m_report ? *m_report : GetReportSettings();
}

void CAppSetup::SetValues(const appsetup::SSetupValues& values)
{
    m_statusBar = values.statusBar ? 1 : 0;
    m_checkBeforePrint = values.checkBeforePrint ? 1 : 0;
    m_checkBeforeLockExport = values.checkBeforeLockExport ? 1 : 0;
    m_askBeforeStartModify = values.askBeforeStartModify ? 1 : 0;
    m_marginTop = values.marginTop;
    m_marginLeft = values.marginLeft;
    m_marginRight = values.marginRight;
    m_marginBottom = values.marginBottom;
    m_zeroText = values.zeroAsDigit ? kZeroDigit : kZeroDash;
    m_email = values.email;
    m_esignAddress = values.esignAddress;
    m_esignAffiliate = values.esignAffiliate;
    m_homeAddress = values.homeAddress;
    m_directoryAddress = values.serviceDirectoryAddress;
    m_minSidaAddress = values.minSidaAddress;
    m_hideNavigate = values.hideNavigateBarInAR ? 1 : 0;
    m_autoSave = values.autoSave;
    // Before the controls exist there is no list, and OnInitDialog fills it later. Afterwards it
    // has to be rebuilt here, because m_autoSave has no connected control that would follow it.
    if (m_autoSaveList)
        FillAutoSaveList();
}

appsetup::SSetupValues CAppSetup::GetValues() const
{
    // An empty or unreadable margin counts as 0 here, but OnOK refuses such input before it asks
    // for the values. Other numbers go through ClampMargin again, so a margin that OnCtrlInputDone
    // has not seen is treated alike.
    const auto margin = [](const CDInt& value) {
        return value.IsValid() && !value.IsEmpty() ? appsetup::ClampMargin(value.GetValue()) : 0;
    };
    appsetup::SSetupValues values;
    values.statusBar = m_statusBar.GetValue() != 0;
    values.checkBeforePrint = m_checkBeforePrint.GetValue() != 0;
    values.checkBeforeLockExport = m_checkBeforeLockExport.GetValue() != 0;
    values.askBeforeStartModify = m_askBeforeStartModify.GetValue() != 0;
    values.marginTop = margin(m_marginTop);
    values.marginLeft = margin(m_marginLeft);
    values.marginRight = margin(m_marginRight);
    values.marginBottom = margin(m_marginBottom);
    values.zeroAsDigit = m_zeroText.GetValue() == kZeroDigit;
    // Read from the member, not from the list: a new choice in the list shows up here only after
    // OnOK has set m_autoSave.
    values.autoSave = m_autoSave;
    values.email = m_email.Text();
    values.esignAddress = m_esignAddress.Text();
    values.esignAffiliate = m_esignAffiliate.Text();
    values.homeAddress = m_homeAddress.Text();
    values.serviceDirectoryAddress = m_directoryAddress.Text();
    values.minSidaAddress = m_minSidaAddress.Text();
    values.hideNavigateBarInAR = m_hideNavigate.GetValue() != 0;
    return values;
}

CPEdit* CAppSetup::GetMarginEdit(int ctrlId) const
{
    // An id that is not a margin's gives null; OnCtrlInputDone relies on this to leave the other
    // fields alone.
    for (CPEdit* edit : m_margins)
        if (edit && edit->GetId() == ctrlId)
            return edit;
    return nullptr;
}

void CAppSetup::CreateControls()
{
    // The container shows this text as its caption.
    new wxStaticText(this, CModalContainerDlg::kTitleTextId, Text(kTextCaption));

    auto* left = new wxBoxSizer(wxVERTICAL);

    auto* checks = new wxStaticBoxSizer(wxVERTICAL, this, Text(kTextCheckGroup));
    checks->Add(new CPCheckButton(this, kIdCheckBeforePrint, Text(kTextCheckBeforePrint)), 0, wxALL, 3);
    checks->Add(new CPCheckButton(this, kIdCheckBeforeLockExport, Text(kTextCheckBeforeLockExport)), 0, wxALL, 3);
    left->Add(checks, 0, wxEXPAND | wxBOTTOM, 6);

    auto* windowGroup = new wxStaticBoxSizer(wxVERTICAL, this, Text(kTextWindowGroup));
    // Stays hidden and disabled, and OnInitDialog connects it to no value. Being hidden, it takes
    // no room in the group.
    auto* toolBar = new wxCheckBox(this, kIdToolBar, Text(kTextToolBar));
    toolBar->Hide();
    toolBar->Disable();
    windowGroup->Add(toolBar, 0, wxALL, 3);
    windowGroup->Add(new CPCheckButton(this, kIdStatusBar, Text(kTextStatusBar)), 0, wxALL, 3);
    windowGroup->Add(new CPCheckButton(this, kIdHideNavigate, Text(kTextHideNavigate)), 0, wxALL, 3);
    left->Add(windowGroup, 0, wxEXPAND | wxBOTTOM, 6);

    left->Add(new CPCheckButton(this, kIdAskBeforeModify, Text(kTextAskBeforeModify)), 0, wxALL, 3);

    auto* marginGroup = new wxStaticBoxSizer(wxVERTICAL, this, Text(kTextMarginGroup));
    auto* grid = new wxFlexGridSizer(2, 4, 4, 6);
    // The order is shared with marginValues in OnInitDialog and in OnOK and with marginLabels
    // there: index 0 is the top margin, then left, right and bottom. Changing it here alone would
    // connect fields to the wrong values.
    const struct
    {
        int id;
        int label;
    } margins[] = {{kIdMarginTop, kTextMarginTop},
                   {kIdMarginLeft, kTextMarginLeft},
                   {kIdMarginRight, kTextMarginRight},
                   {kIdMarginBottom, kTextMarginBottom}};
    for (size_t i = 0; i < 4; ++i)
    {
        grid->Add(new wxStaticText(this, wxID_ANY, Text(margins[i].label)), 0, wxALIGN_CENTER_VERTICAL);
        auto* edit = new CPEdit();
        edit->CreateEdit(this, margins[i].id, MarginEditStyle(), wxDefaultPosition, wxSize(kMarginEditWidth, -1));
        // A typed number replaces the shown one.
        edit->selectAllOnFocus = true;
        m_margins[i] = edit;
        // The spin button sits in the room to the edit's right.
        auto* cell = new wxBoxSizer(wxHORIZONTAL);
        cell->Add(edit, 0, wxALIGN_CENTER_VERTICAL);
        // Keeps room for the spin button that OnInitDialog makes later. An edit 24 pixels high
        // gives 24 * 2 / 3 + 2 = 18 pixels.
        cell->AddSpacer(edit->GetSize().GetHeight() * 2 / 3 + 2);
        grid->Add(cell, 0, wxALIGN_CENTER_VERTICAL);
    }
    marginGroup->Add(grid, 0, wxALL, 3);
    marginGroup->Add(new wxStaticText(this, wxID_ANY, Text(kTextMarginNote)), 0, wxALL, 3);
    left->Add(marginGroup, 0, wxEXPAND | wxTOP | wxBOTTOM, 6);

    auto* zeroRow = new wxBoxSizer(wxHORIZONTAL);
    zeroRow->Add(new wxStaticText(this, wxID_ANY, Text(kTextZeroLabel)), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 8);
    // wxRB_GROUP starts a new group and the next radio button joins it, so choosing one of the two
    // clears the other.
    zeroRow->Add(new wxRadioButton(this, kIdZeroDigit, Text(kTextZeroDigit), wxDefaultPosition, wxDefaultSize,
                                   wxRB_GROUP),
                 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 8);
    zeroRow->Add(new wxRadioButton(this, kIdZeroDash, Text(kTextZeroDash)), 0, wxALIGN_CENTER_VERTICAL);
    left->Add(zeroRow, 0, wxALL, 3);

    auto* saveRow = new wxBoxSizer(wxHORIZONTAL);
    saveRow->Add(new wxStaticText(this, wxID_ANY, Text(kTextAutoSave)), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 8);
    m_autoSaveList = new CPCombo(this, kIdAutoSave, false, wxDefaultPosition, wxSize(160, -1));
    saveRow->Add(m_autoSaveList, 0, wxALIGN_CENTER_VERTICAL);
    left->Add(saveRow, 0, wxALL, 3);

    auto* right = new wxBoxSizer(wxVERTICAL);
    auto* myPage = new wxStaticBoxSizer(wxVERTICAL, this, Text(kTextMyPageGroup));
    auto* infoRow = new wxBoxSizer(wxHORIZONTAL);
    infoRow->Add(new CBitmapButton(this, kIdPicture, kPictureDesc, wxDefaultPosition, wxSize(36, 36)), 0,
                 wxRIGHT, 6);
    auto* info = new wxStaticText(this, wxID_ANY, Text(kTextMyPageInfo));
    info->Wrap(220);
    infoRow->Add(info, 1);
    myPage->Add(infoRow, 0, wxALL, 3);
    myPage->Add(new wxStaticText(this, wxID_ANY, Text(kTextEmail)), 0, wxLEFT | wxRIGHT | wxTOP, 3);
    m_emailEdit = new CPEdit();
    m_emailEdit->CreateEdit(this, kIdEmail, EDITSTYLE_EDITABLE | static_cast<unsigned>(EDITKIND_TEXT), wxDefaultPosition, wxSize(260, -1));
    myPage->Add(m_emailEdit, 0, wxEXPAND | wxALL, 3);
    // An ordinary static text made to look like a link by colour, underline and cursor. It sends
    // no button event, so the click is caught as a mouse release below.
    auto* link = new wxStaticText(this, kIdSignupLink, Text(kTextSignup));
    link->SetForegroundColour(wxColour(0, 0, 255));
    wxFont linkFont = link->GetFont();
    linkFont.SetUnderlined(true);
    link->SetFont(linkFont);
    link->SetCursor(wxCursor(wxCURSOR_HAND));
    link->Bind(wxEVT_LEFT_UP, [this, link](wxMouseEvent&) {
        if (link->IsEnabled())
            OnLinkClicked(kIdSignupLink);
    });
    myPage->Add(link, 0, wxALL, 3);
    right->Add(myPage, 0, wxEXPAND | wxBOTTOM, 10);
    auto* esign = new wxStaticBoxSizer(wxVERTICAL, this, Text(kTextESignGroup));
    esign->Add(new wxStaticText(this, wxID_ANY, Text(kTextESignAddress)), 0, wxLEFT | wxRIGHT | wxTOP, 3);
    m_esignAddressEdit = new CPEdit();
    m_esignAddressEdit->CreateEdit(this, kIdESignAddress, EDITSTYLE_EDITABLE | static_cast<unsigned>(EDITKIND_TEXT),
                                   wxDefaultPosition, wxSize(260, -1));
    esign->Add(m_esignAddressEdit, 0, wxEXPAND | wxALL, 3);
    esign->Add(new wxStaticText(this, wxID_ANY, Text(kTextESignAffiliate)), 0, wxLEFT | wxRIGHT | wxTOP, 3);
    m_esignAffiliateEdit = new CPEdit();
    m_esignAffiliateEdit->CreateEdit(this, kIdESignAffiliate,
                                     EDITSTYLE_EDITABLE | static_cast<unsigned>(EDITKIND_TEXT), wxDefaultPosition,
                                     wxSize(260, -1));
    esign->Add(m_esignAffiliateEdit, 0, wxEXPAND | wxALL, 3);
    right->Add(esign, 0, wxEXPAND | wxBOTTOM, 10);
    auto* onlineGroup = new wxStaticBoxSizer(wxVERTICAL, this, Text(kTextOnlineGroup));
    // The position is also the index in m_addressEdits. OnInitDialog connects 0, 1 and 2 to the
    // home, directory and "Min sida" addresses, and OnOK uses the number from CheckOnlineAddresses
    // as the same index.
    const struct
    {
        int id;
        int label;
    } addresses[] = {{kIdHomeAddress, kTextHomeAddress},
                     {kIdDirectoryAddress, kTextDirectoryAddress},
                     {kIdMinSidaAddress, kTextMinSidaAddress}};
    for (size_t i = 0; i < 3; ++i)
    {
        onlineGroup->Add(new wxStaticText(this, wxID_ANY, Text(addresses[i].label)), 0, wxLEFT | wxRIGHT | wxTOP, 3);
        m_addressEdits[i] = new CPEdit();
        m_addressEdits[i]->CreateEdit(this, addresses[i].id, EDITSTYLE_EDITABLE | static_cast<unsigned>(EDITKIND_TEXT),
                                      wxDefaultPosition, wxSize(260, -1));
        onlineGroup->Add(m_addressEdits[i], 0, wxEXPAND | wxALL, 3);
    }
    right->Add(onlineGroup, 0, wxEXPAND | wxBOTTOM, 10);
    right->Add(new wxButton(this, kIdAnnualReport, Text(kTextAnnualReport)), 0, wxEXPAND | wxBOTTOM, 4);
    right->Add(new wxButton(this, kIdReportSetup, Text(kTextReportSetup)), 0, wxEXPAND | wxBOTTOM, 4);
    right->Add(new wxButton(this, kIdRates, Text(kTextRates)), 0, wxEXPAND | wxBOTTOM, 4);

    auto* columns = new wxBoxSizer(wxHORIZONTAL);
    columns->Add(left, 0, wxALL, 8);
    columns->Add(right, 0, wxALL, 8);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->AddStretchSpacer();
    auto* ok = new wxButton(this, kIdOk, Text(kTextOk));
    ok->SetDefault();
    buttons->Add(ok, 0, wxRIGHT, 6);
    buttons->Add(new wxButton(this, wxID_CANCEL, Text(kTextCancel)), 0, wxRIGHT, 6);
    buttons->Add(new wxButton(this, kIdHelp, Text(kTextHelp)));

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(columns, 0, wxEXPAND);
    sizer->Add(buttons, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 8);
    SetSizerAndFit(sizer);

    // OK goes to this class's own checks first; the dialog ends only from within OnOK.
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnOK(); }, kIdOk);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { RunAnnualReportProperties(); }, kIdAnnualReport);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { RunReportSetup(); }, kIdReportSetup);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { RunRates(); }, kIdRates);
    // "Hjälp" (kIdHelp) and F1 take the dialog base's help.
}

bool CAppSetup::OnInitDialog()
{
    // The base class goes first, but its answer is returned only at the end: the controls are set
    // up whatever it says.
    const bool done = CBaseDialog::OnInitDialog();

    // 1. The check boxes take their values.
    const struct
    {
        int id;
        CDInt* value;
    } checks[] = {{kIdStatusBar, &m_statusBar},
                  {kIdCheckBeforePrint, &m_checkBeforePrint},
                  {kIdCheckBeforeLockExport, &m_checkBeforeLockExport},
                  {kIdAskBeforeModify, &m_askBeforeStartModify},
                  {kIdHideNavigate, &m_hideNavigate}};
    // A control that is not found, or is of another class, is passed over and its value stays
    // unconnected.
    for (const auto& check : checks)
        if (auto* box = dynamic_cast<CPCheckButton*>(FindWindow(check.id)))
            check.value->Connect(box);

    // 2. The zero text; a K-framework report always prints "0".
    static const int kZeroIds[] = {kIdZeroDigit, kIdZeroDash, -1};
    // Runs parallel to kZeroIds, and both lists end with -1: the digit button stands for
    // kZeroDigit, the dash button for kZeroDash.
    static const int kZeroValues[] = {kZeroDigit, kZeroDash, -1};
    m_zeroRadio = std::make_unique<CPRadio>();
    m_zeroRadio->SubclassGroup(this, kZeroIds, kZeroValues);
    m_zeroText.Connect(m_zeroRadio.get());
    // Only the buttons are switched off. m_zeroText keeps the value it was given, and GetValues
    // still returns it.
    if (GetClosing().m_kFrameworkReport)
    {
        FindWindow(kIdZeroDigit)->Disable();
        FindWindow(kIdZeroDash)->Disable();
    }

    // 3. The margins, each with its spin button.
    CDInt* marginValues[] = {&m_marginTop, &m_marginLeft, &m_marginRight, &m_marginBottom};
    for (size_t i = 0; i < 4; ++i)
    {
        if (!m_margins[i])
            continue;
        // The value is connected before the text is refreshed, so that the edit has something to
        // show. The spin button is made for an edit that already exists and uses the room left
        // beside it.
        marginValues[i]->Connect(m_margins[i]);
        new CPMScroll(m_margins[i], false);
        m_margins[i]->RefreshText();
    }

    // 4. The auto-save list.
    FillAutoSaveList();

    // 5. The "Min sida" e-mail; outside stand-alone mode the address comes
    // with the start data and cannot be changed here.
    m_emailEdit->SetMaxLength(kMaxEmailLength);
    m_email.Connect(m_emailEdit);
    m_esignAddress.Connect(m_esignAddressEdit);
    m_esignAffiliate.Connect(m_esignAffiliateEdit);
    m_homeAddress.Connect(m_addressEdits[0]);
    m_directoryAddress.Connect(m_addressEdits[1]);
    m_minSidaAddress.Connect(m_addressEdits[2]);
    // The address is still shown and GetValues still returns it; only typing and the sign-up link
    // are turned off.
    if (!CAppSettings::Get().IsStandAlone())
    {
        m_emailEdit->Disable();
        wxWindow* link = FindWindow(kIdSignupLink);
        link->Disable();
        // The link's own colour would hide that it is off.
        link->SetForegroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_GRAYTEXT));
    }

    // The further dialogs come from other parts of the program; a button
    // without one would do nothing, so it stays disabled.
    const SAppSetupHooks& hooks = GetAppSetupHooks();
    // An empty std::function converts to false, so a button is enabled exactly when its hook has
    // been set. This is looked up once, when the dialog starts, so hooks must be set before that.
    FindWindow(kIdAnnualReport)->Enable(static_cast<bool>(hooks.runAnnualReportProperties));
    FindWindow(kIdReportSetup)->Enable(static_cast<bool>(hooks.runReportSetup));
    FindWindow(kIdRates)->Enable(static_cast<bool>(hooks.runRates));
    return done;
}

void CAppSetup::FillAutoSaveList()
{
    // The items are kept because OnOK uses them to turn the list's position back into a choice.
    // The drop-down is filled in the same order, and the current m_autoSave decides which item is
    // selected.
    m_autoSaveItems = appsetup::AutoSaveItems(m_autoSave);
    m_autoSaveList->ResetContent(false);
    for (const appsetup::SAutoSaveItem& item : m_autoSaveItems)
        m_autoSaveList->AddItemWithIntKey(item.text, item.minutes);
    m_autoSaveList->SetCurSel(appsetup::FindAutoSaveItem(m_autoSaveItems, m_autoSave));
}

// Checks a margin when its input is done. Fields that are not margins are ignored, and empty or
// unreadable text is left for OnOK to refuse. A number that ClampMargin would change is replaced
// by its result and the user is told; one already within the limits passes without a message.
void CAppSetup::OnCtrlInputDone(int ctrlId, int /*code*/)
{
    CPEdit* edit = GetMarginEdit(ctrlId);
    if (!edit)
        return;
    auto* value = dynamic_cast<CDInt*>(edit->GetConnector());
    if (!value || value->IsEmpty() || !value->IsValid())
        return;
    const int clamped = appsetup::ClampMargin(value->GetValue());
    if (clamped == value->GetValue())
        return;
    *value = clamped;
    PMessageBoxWarning(LoadResString(kTextMarginCut), std::string("OK"));
    // The text was selected when the field got the focus, but the number has been replaced since.
    // Selecting it again lets the next typed number replace the cut one.
    if (edit->HasFocus() && edit->SelectsTextOnFocus())
        edit->SelectAll();
}

// Checks the margins, then the e-signing address, then the online addresses. The first check that
// fails shows its message, moves the focus to the field concerned and leaves the dialog open, so
// one press of OK reports one problem at most.
void CAppSetup::OnOK()
{
    // A margin left empty or typed as something other than a whole number
    // is refused with a message that names the field, not stored as 0.
    CDInt* marginValues[] = {&m_marginTop, &m_marginLeft, &m_marginRight, &m_marginBottom};
    const int marginLabels[] = {kTextMarginTop, kTextMarginLeft, kTextMarginRight, kTextMarginBottom};
    for (size_t i = 0; i < 4; ++i)
    {
        if (marginValues[i]->IsValid() && !marginValues[i]->IsEmpty())
            continue;
        PMessageBoxWarning(FormatResArgs(kTextMarginMissing, FieldName(marginLabels[i])), std::string("OK"));
        // The message box comes first and the focus after it, so that the user can type the
        // missing number straight away.
        if (m_margins[i])
        {
            m_margins[i]->SetFocus();
            m_margins[i]->SelectAll();
        }
        return;
    }
    // Must come before GetValues, which takes the choice from m_autoSave. Without a list the
    // position handed over is -1.
    m_autoSave = appsetup::ChosenAutoSave(m_autoSaveItems, m_autoSaveList ? m_autoSaveList->GetCurSel() : -1);
    // An empty answer means that the address is accepted; otherwise the answer is itself the
    // message to show.
    if (const std::string bad = appsetup::CheckESignAddress(m_esignAddress.Text()); !bad.empty())
    {
        PMessageBoxWarning(bad, std::string("OK"));
        if (m_esignAddressEdit)
            m_esignAddressEdit->SetFocus();
        return;
    }
    std::string message;
    // A negative answer means that the addresses are accepted; otherwise it is the index of the
    // field concerned, 0 to 2, with the message filled in.
    if (const int bad = appsetup::CheckOnlineAddresses(GetValues(), message); bad >= 0)
    {
        PMessageBoxWarning(message, std::string("OK"));
        if (m_addressEdits[bad])
            m_addressEdits[bad]->SetFocus();
        return;
    }
    // As a child page the input is checked in the same way, but m_result is not written and no
    // dialog is ended here.
    if (IsChildPage())
        return;
    // Written only when all checks have passed, so the receiver gets either a complete set of
    // values or nothing.
    if (m_result)
        *m_result = GetValues();
    EndDialog(wxID_OK);
}

void CAppSetup::OnLinkClicked(int ctrlId)
{
    if (ctrlId != kIdSignupLink)
        return;
    // Without an address there is no page to open; the user gets a message saying so.
    const std::string url = GetSignupUrl();
    if (url.empty())
    {
        PMessageBoxInfo(online::NotConfiguredText());
        return;
    }
    // A hook that opens addresses takes precedence; the web browser is used only when none is set.
    const SAppSetupHooks& hooks = GetAppSetupHooks();
    if (hooks.openUrl)
        hooks.openUrl(url);
    else
        OpenUrlInBrowser(url);
}

void CAppSetup::RunAnnualReportProperties()
{
    // Without the hook the button is disabled; the test here makes a direct call do nothing as
    // well. The hook gets this dialog as its parent.
    if (const auto& run = GetAppSetupHooks().runAnnualReportProperties)
        run(this);
}

void CAppSetup::RunReportSetup()
{
    const auto& run = GetAppSetupHooks().runReportSetup;
    if (!run)
        return;
    // The setup dialog works on a copy of the texts. If it answers false, the copy is dropped and
    // the report settings stay as they were.
    SReportSetupTexts texts = appsetup::MakeReportSetupTexts(Report());
    if (!run(this, texts))
        return;
    // Taken at once, not held back until OK, so cancelling this dialog afterwards does not undo
    // it. m_onReportTaken runs after the settings have been updated and can therefore read the new
    // texts.
    appsetup::TakeReportSetupTexts(texts, Report());
    if (m_onReportTaken)
        m_onReportTaken();
}

void CAppSetup::RunRates()
{
    // Works like RunAnnualReportProperties: nothing comes back from the hook, so none of this
    // dialog's values are changed here.
    if (const auto& run = GetAppSetupHooks().runRates)
        run(this);
}
