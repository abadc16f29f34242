#include "promo/developer_file.h"

#include <pugixml.hpp>

namespace promo {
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
std::string TextOf(pugi::xml_node element) {
    TextCollector collector;
    element.traverse(collector);
    return std::move(collector.text);
}
}  // namespace

DeveloperFile ReadDeveloperFile(std::string_view text) {
    DeveloperFile file;
    if (text.size() > kDeveloperFileMaxBytes) {
        file.problem = "larger than " + std::to_string(kDeveloperFileMaxBytes) + " bytes";
        return file;
    }
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size());
    if (!parsed) {
        file.problem = std::string("not XML (") + parsed.description() + " at byte " + std::to_string(parsed.offset) + ")";
        return file;
    }
    const pugi::xml_node root = document.last_child();
    if (root.type() != pugi::node_element) {
        file.problem = "no root element";
        return file;
    }
    std::size_t index = 0, skipped = 0;
    std::string firstSkipped;
    for (const pugi::xml_node game : root.children()) {
        if (game.type() != pugi::node_element) continue;
        if (index++ >= kDeveloperFileMaxGames) {
            file.problem = "more than " + std::to_string(kDeveloperFileMaxGames) + " games; the rest are left out";
            break;
        }
        const pugi::xml_node name = game.child("name"), bundle = game.child("bundleid"), app = game.child("appid");
        if (!name || !bundle || !app) {
            if (skipped++ == 0)
                firstSkipped = "game " + std::to_string(index - 1) + " lacks \"" +
                               (!name ? "name" : !bundle ? "bundleid" : "appid") + "\"";
            continue;
        }
        file.games.push_back({TextOf(name), TextOf(bundle), TextOf(app)});
    }
    if (skipped > 0)
        file.problem = firstSkipped + (skipped > 1 ? " (and " + std::to_string(skipped - 1) + " more)" : "") +
                       "; left out" + (file.problem.empty() ? "" : "; " + file.problem);
    if (file.games.empty() && file.problem.empty()) file.problem = "no games";
    else if (file.games.empty()) file.problem += "; no games";
    return file;
}

}  // namespace promo
