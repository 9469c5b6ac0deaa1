/*
 * Fills the dialog's working copy with the closing's appendix actions, loading templates from the
 * given path.
 */
#include "transactions/actions/appendix_action_session.h"

CAppendixActionSession::CAppendixActionSession(const CBilageAtgardHanterare& closingStore, int blockId,
                                               const std::string& templatePath)
    : m_blockId(blockId)
{
    m_working.CopyPostsFrom(closingStore, templatePath);
}
