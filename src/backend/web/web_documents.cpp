// SHA-256 and XML in the browser: the hash by @noble/hashes (synchronous, byte for byte the desktop's),
// XML by the browser's DOMParser, handed over as a small JSON tree.
#include <cstdlib>
#include <memory>

#include <nlohmann/json.hpp>

#include "backend/sha256.h"
#include "backend/web/web_calls.h"
#include "backend/xml.h"

namespace backend {
namespace {

XmlElement FromJson(const nlohmann::json& element) {
    XmlElement out;
    out.name = element.value("name", "");
    out.text = element.value("text", "");
    if (const auto children = element.find("children"); children != element.end() && children->is_array())
        for (const auto& child : *children) out.children.push_back(FromJson(child));
    return out;
}

}  // namespace

Sha256Digest Sha256(std::string_view bytes) {
    Sha256Digest digest{};
    sdweb_sha256(reinterpret_cast<const std::uint8_t*>(bytes.data()), static_cast<int>(bytes.size()), digest.data());
    return digest;
}

XmlDocument ReadXml(std::string_view text, int depth) {
    XmlDocument out;
    std::unique_ptr<char, decltype(&std::free)> answer(sdweb_xml(text.data(), static_cast<int>(text.size()), depth),
                                                       &std::free);
    if (!answer) {
        out.problem = "the browser cannot read XML";
        return out;
    }
    // The page's own JSON of a tree at most `depth` deep: well within the parser's limits.
    const nlohmann::json tree = nlohmann::json::parse(answer.get(), nullptr, false);
    if (!tree.is_object()) {
        out.problem = "the browser's reading of the XML was not understood";
        return out;
    }
    if (const auto problem = tree.find("problem"); problem != tree.end() && problem->is_string()) {
        out.problem = problem->get<std::string>();
        return out;
    }
    if (const auto root = tree.find("root"); root != tree.end() && root->is_object()) out.root = FromJson(*root);
    return out;
}

}  // namespace backend
