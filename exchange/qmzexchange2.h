#ifndef QMZEXCHANGE2_H
#define QMZEXCHANGE2_H

/*
 * QMZExchange2: packs closings, group closings and audit data into exchange
 * files and unpacks them. A plain C interface, so that any host can load the
 * library whatever compiler built it.
 *
 * Strings are UTF-8 and zero-terminated; a null input counts as empty. An
 * out string (char**) is set only on success, to a new string that the
 * caller frees with QMZExchange2_FreeString; on failure it is left as it was.
 * A flag (int32_t) counts as true when it is not zero.
 *
 * Every function answers QMZ_S_OK or QMZ_E_ABORT. E_ABORT means cancelled,
 * refused or failed; the reason has already been shown through the dialog
 * table. An object is used on the thread that created it; a call from
 * another thread is refused with E_ABORT.
 */

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define QMZEXCHANGE2_ABI_VERSION 1u

#define QMZ_S_OK ((int32_t)0)
#define QMZ_E_ABORT ((int32_t)0x80004004u)

/* Icons of messages and questions. */
#define QMZ_ICON_NONE 0
#define QMZ_ICON_WARNING 0x30
#define QMZ_ICON_INFORMATION 0x40
#define QMZ_ICON_QUESTION 0x20

/*
 * The component's dialogs, given by the host at creation. Any pointer may be
 * null; without a table (or a function) nothing is shown, and whatever needs
 * an answer is refused.
 */
typedef struct QMZExchange2_Dialogs
{
    uint32_t size; /* sizeof(QMZExchange2_Dialogs) as the host knows it */
    void* context; /* handed back to every call */

    /* A message box with one OK button. */
    void (*message)(void* context, const char* caption, const char* text, int32_t icon);
    /* A question; buttons separated by ';' ("Ja;Nej"); default_button counts
       from 1. Answers the chosen button counted from 1, 0 when none was. */
    int32_t (*question)(void* context, const char* caption, const char* text, const char* buttons,
                        int32_t icon, int32_t default_button);
    /* The progress dialog (template 202, status line 204, "Avbryt" 2):
       cancel_question null means no cancel button; else the button asks it
       as a yes/no question and only "yes" cancels. Answers a handle, or
       null when no dialog is shown. */
    void* (*progress_start)(void* context, const char* caption, const char* cancel_question);
    /* Sets the status line (null: leaves it) and lets waiting events run;
       answers 0 once the user has cancelled. */
    int32_t (*progress_status)(void* context, void* progress, const char* text);
    void (*progress_end)(void* context, void* progress);
    /* A file choice: open 1 reads an existing file, 0 names a file to
       write; filter as "KTB-filer|*.KTB||". Writes the chosen path into
       path_out (zero-terminated, at most path_out_size bytes); answers 1 when
       a file was chosen, 0 when cancelled. */
    int32_t (*choose_file)(void* context, const char* caption, int32_t open, const char* title,
                           const char* filter, const char* default_extension, const char* folder,
                           const char* name, char* path_out, size_t path_out_size);
} QMZExchange2_Dialogs;

typedef struct QMZExchange2 QMZExchange2;

#if defined(__GNUC__)
#define QMZEXCHANGE2_API __attribute__((visibility("default")))
#else
#define QMZEXCHANGE2_API
#endif

/* The interface version the library was built with. */
QMZEXCHANGE2_API uint32_t QMZExchange2_AbiVersion(void);
/* A new object; abi_version is the host's QMZEXCHANGE2_ABI_VERSION and
   must equal the library's. The table is copied. */
QMZEXCHANGE2_API int32_t QMZExchange2_Create(uint32_t abi_version, const QMZExchange2_Dialogs* dialogs,
                                              QMZExchange2** out);
QMZEXCHANGE2_API void QMZExchange2_Release(QMZExchange2* object);
QMZEXCHANGE2_API void QMZExchange2_FreeString(char* text);

QMZEXCHANGE2_API int32_t QMZExchange2_SendTamrell(QMZExchange2* object, const char* DataDir, const char* KundNr,
                                                   const char* Namn, const char* OrgNr, const char* CompanyType,
                                                   const char* Tamrell, int32_t bSendEmail,
                                                   const char* SavePathIn, char** SavePathOut,
                                                   int32_t bFtgVersion);
QMZEXCHANGE2_API int32_t QMZExchange2_ReceiveTamrell(QMZExchange2* object, const char* DataDir, char** KundNr,
                                                      char** Namn, char** OrgNr, char** CompanyType,
                                                      char** Tamrell, const char* SavePathIn,
                                                      char** SavePathOut, const char* OrgNrIn,
                                                      const char* KundNrIn, int32_t bFtgVersion);
QMZEXCHANGE2_API int32_t QMZExchange2_SetHeaderText(QMZExchange2* object, const char* Header);
QMZEXCHANGE2_API int32_t QMZExchange2_SendKoncern(QMZExchange2* object, const char* DataDir, const char* KundNr,
                                                   const char* Namn, const char* OrgNr, const char* CompanyType,
                                                   const char* Tamrell, int32_t bSendEmail,
                                                   const char* SavePathIn, char** SavePathOut,
                                                   int32_t bFtgVersion);
QMZEXCHANGE2_API int32_t QMZExchange2_ReceiveKoncern(QMZExchange2* object, const char* DataDir, char** KundNr,
                                                      char** Namn, char** OrgNr, char** CompanyType,
                                                      char** Tamrell, const char* SavePathIn,
                                                      char** SavePathOut, const char* OrgNrIn,
                                                      const char* KundNrIn, int32_t bFtgVersion);
QMZEXCHANGE2_API int32_t QMZExchange2_GetRevisionInfo(QMZExchange2* object, const char* DataDir, char** OrgNr,
                                                       char** KundNr, char** Namn, char** RakAr);
QMZEXCHANGE2_API int32_t QMZExchange2_ReceiveRevision(QMZExchange2* object, const char* DataDir,
                                                       const char* DataDirSave);
QMZEXCHANGE2_API int32_t QMZExchange2_SendRevisionUtanQMZ(QMZExchange2* object, const char* KundNr,
                                                           const char* Namn, const char* OrgNr, const char* RakAr,
                                                           const char* Path, int32_t bSendEmail,
                                                           const char* SavePathIn, char** SavePathOut,
                                                           int32_t bFtgVersion, int32_t bEmbedded);

#ifdef __cplusplus
}
#endif

#endif
