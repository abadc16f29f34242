// XML documents read with pugixml on the desktop.
#include <pugixml.hpp>

#include "backend/xml.h"

namespace backend {
namespace {
// The whole text of an element: every text and CDATA piece below it, in order (the walk is iterative, so
// deep nesting costs no stack).
struct TextCollector : pugi::xml_tree_walker {
    std::string text;
    bool for_each(pugi::xml_node& node) override {
        if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata) text += node.value();
        return true;
    }
};

XmlElement Convert(pugi::xml_node element, int depth) {
    XmlElement out;
    out.name = element.name();
    TextCollector collector;
    element.traverse(collector);
    out.text = std::move(collector.text);
    if (depth > 0)
        for (const pugi::xml_node child : element.children())
            if (child.type() == pugi::node_element) out.children.push_back(Convert(child, depth - 1));
    return out;
}
}  // namespace

XmlDocument ReadXml(std::string_view text, int depth) {
    XmlDocument out;
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size());
    if (!parsed) {
        out.problem = std::string(parsed.description()) + " at byte " + std::to_string(parsed.offset);
        return out;
    }
    const pugi::xml_node root = document.last_child();
    if (root.type() == pugi::node_element) out.root = Convert(root, depth);
    return out;
}

}  // namespace backend
