/*
 * Shows a text in a sheet and puts it on the clipboard when asked. A static reference holds the
 * open sheet, so that the next Show can destroy it first.
 */
#include "platform/device/ShareSheet.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "platform/engine/Stage.h"
#include "platform/engine/Templates.h"

namespace orvane {

void ShareSheet::Show(const ShareRequest& request) {
    Destroy(open_);
    open_ = Instantiate<ShareSheet>("Prefabs/Device/Share", Stage::Find(kSystemCanvas));
    open_->title = request.chooserTitle;
    open_->subject = request.subject;
    open_->text = request.text;
    open_->mimeType_ = request.mimeType;
    OnShown(request.text);
}

void ShareSheet::OnButtonPressed(const QString& name) {
    // Any other button closes the sheet; copying leaves it open.
    if (name != "CopyText") return Destroy(this);
    auto content = std::make_unique<QMimeData>();
    content->setData(mimeType_, text->toUtf8());
    // The clipboard takes ownership of the data, hence the release.
    QGuiApplication::clipboard()->setMimeData(content.release());
    copied = true;
}

}  // namespace orvane
