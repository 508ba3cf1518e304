#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>

namespace orvane {

/// The game's markup: <color=#RRGGBB[AA]>, <b> and <size=N>, each with its closing tag.
class RichText : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    /// Qt's markup for the text; everything but the three tags shows literally.
    Q_INVOKABLE static QString toQt(const QString& markup);
    Q_INVOKABLE static bool hasTags(const QString& markup);

    /// Makes another person's name or message safe to put into a text with markup.
    static QString Literal(QString text);
    /// What a reader sees of the text.
    static QString Plain(QString markup);
};

}  // namespace orvane
