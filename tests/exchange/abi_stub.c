/* Libraries that look like the component but cannot be used: one of
   another interface version, one without a function. Only the names and
   the version matter to the loader, so the bodies do nothing. */
#include <stdint.h>

#define STUB_ABORT ((int32_t)0x80004004u)

uint32_t QMZExchange2_AbiVersion(void) { return STUB_ABI_VERSION; }
int32_t QMZExchange2_Create(void) { return STUB_ABORT; }
void QMZExchange2_Release(void) {}
void QMZExchange2_FreeString(void) {}
int32_t QMZExchange2_SendTamrell(void) { return STUB_ABORT; }
#ifndef STUB_WITHOUT_RECEIVE
int32_t QMZExchange2_ReceiveTamrell(void) { return STUB_ABORT; }
#endif
int32_t QMZExchange2_SetHeaderText(void) { return STUB_ABORT; }
int32_t QMZExchange2_SendKoncern(void) { return STUB_ABORT; }
int32_t QMZExchange2_ReceiveKoncern(void) { return STUB_ABORT; }
int32_t QMZExchange2_GetRevisionInfo(void) { return STUB_ABORT; }
int32_t QMZExchange2_ReceiveRevision(void) { return STUB_ABORT; }
int32_t QMZExchange2_SendRevisionUtanQMZ(void) { return STUB_ABORT; }
