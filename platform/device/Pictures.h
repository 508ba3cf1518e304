#pragma once

#include <QImage>
#include <QUrl>

/// Pictures that come from outside: downloads and their cached copies.
namespace orvane::pictures {

/// A PNG, JPEG, GIF or BMP of a sane size; anything else gives a null image.
QImage Decode(const QByteArray& bytes);

/// The source under which templates show the image, for the rest of the run. It replaces an
/// earlier image of the same key.
QUrl Publish(const QString& key, const QImage& image);

/// Forgets the image of that key; its sources then show nothing.
void Unpublish(const QString& key);

/// The source of a published picture cut to a disc, which the software renderer cannot do itself.
QUrl Round(const QUrl& published);

}  // namespace orvane::pictures
