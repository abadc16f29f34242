// Reading an XML document into a small tree of elements, for the files the game reads from outside
// (a developer's list of games). Each backend parses with the platform's own XML reader.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace backend {

struct XmlElement {
    std::string name;
    std::string text;                  // every text and CDATA piece below the element, in document order
    std::vector<XmlElement> children;  // child elements, down to the depth asked for

    // The first child element of that name, or null.
    const XmlElement* Child(std::string_view childName) const {
        for (const XmlElement& child : children)
            if (child.name == childName) return &child;
        return nullptr;
    }
};

struct XmlDocument {
    std::string problem;              // why the text is not XML ("" when it parsed)
    std::optional<XmlElement> root;   // the document's last top-level node, when that is an element
};

// Parses the text, keeping elements down to `depth` levels under the root (deeper ones still count in their
// ancestors' text). The caller bounds the text's size.
XmlDocument ReadXml(std::string_view text, int depth);

}  // namespace backend
