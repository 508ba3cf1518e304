/*
 * Reads XML through pugixml and hands it out as nodes that share ownership of the parsed document,
 * so a node stays valid after the one it came from is gone.
 */
#include "platform/engine/Xml.h"

#include "platform/engine/Log.h"

namespace orvane {

std::optional<XmlNode> XmlNode::Parse(const QString& text) {
    XmlNode root;
    root.document_ = std::make_shared<pugi::xml_document>();
    const pugi::xml_parse_result result = root.document_->load_string(text.toUtf8().constData());
    if (!result) {
        Log::Error(QString("A list that came from the server is damaged, so it is left out (%1, at "
                           "character %2).")
                       .arg(result.description())
                       .arg(result.offset));
        return std::nullopt;
    }
    // This is the document itself, not its top element, so a path starts with that element's name.
    root.node_ = *root.document_;
    return root;
}

QString XmlNode::InnerText() const {
    // A walker, since recursion would let a deeply nested feed exhaust the stack.
    struct Collector : pugi::xml_tree_walker {
        bool for_each(pugi::xml_node& node) override {
            text += node.value();
            return true;
        }
        std::string text;
    } collector;
    pugi::xml_node(node_).traverse(collector);
    return QString::fromStdString(collector.text);
}

QList<XmlNode> XmlNode::Children() const {
    QList<XmlNode> children;
    for (const pugi::xml_node child : node_) {
        // Copying this node passes on its share in the document; the copy is then pointed at the
        // child.
        if (child.type() == pugi::node_element) children.emplaceBack(*this).node_ = child;
    }
    return children;
}

XmlNode XmlNode::Child(const QString& name) const {
    const QList<XmlNode> named = SelectAll(name);
    return named.isEmpty() ? XmlNode() : named.last();
}

QList<XmlNode> XmlNode::SelectAll(const QString& path) const {
    QList<XmlNode> found{*this};
    for (const QString& name : path.split('/')) {
        // Each name goes one level down: for "Games/Game" the first round keeps the Games
        // children, the second their Game children. Once nothing matches, the list stays empty.
        for (const XmlNode& parent : std::exchange(found, {})) found += parent.Children();
        found.removeIf([&name](const XmlNode& node) { return node.Name() != name; });
    }
    return found;
}

}  // namespace orvane
