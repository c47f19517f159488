/*
 * Sends a composed notice: for the message, its green progress line and then delivery to the
 * owner; for the journal, its progress line only when non-empty, then the journal entry. StampNow
 * reads the files' current time and date.
 */
#include "core/messages/notice.h"

#include "core/messages/message_delivery.h"
#include "core/runtime/ansi.h"
#include "core/runtime/reporter.h"

namespace zorv {

NoticeStamp StampNow(const HostFiles& files) { return {files.TimeText(), files.DateText()}; }

void SendNotice(const NoticeContext& context, OwnerCode owner, const Notice& notice) {
  if (notice.message) {
    context.out.Line(AnsiGreen() + notice.message->progress);
    SendToOwner(context.files, notice.message->sender, owner, notice.message->text);
  }
  if (notice.journal) {
    if (!notice.journal->progress.empty()) context.out.Line(AnsiGreen() + notice.journal->progress);
    context.files.WriteJournal(notice.journal->text);
  }
}

}  // namespace zorv
