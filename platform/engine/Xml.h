#pragma once

#include <QList>
#include <QString>
#include <memory>
#include <optional>
#include <pugixml.hpp>

namespace orvane {

/// An element of an XML document, which it keeps alive. A missing element is empty in every way.
class XmlNode {
public:
    XmlNode() = default;

    /// The document; none, with the reason in the log, when the text is not well-formed.
    static std::optional<XmlNode> Parse(const QString& text);

    QString Name() const { return QString::fromUtf8(node_.name()); }
    /// All the text inside it.
    QString InnerText() const;
    QList<XmlNode> Children() const;
    /// The last child of that name.
    XmlNode Child(const QString& name) const;
    QString Text(const QString& childName) const { return Child(childName).InnerText(); }

    /// The elements at a path such as "root/Games/Game", in document order.
    QList<XmlNode> SelectAll(const QString& path) const;
    XmlNode Select(const QString& path) const { return SelectAll(path).value(0); }

private:
    std::shared_ptr<pugi::xml_document> document_;
    pugi::xml_node node_;
};

}  // namespace orvane
