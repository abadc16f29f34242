/*
 * Turns the text of a developer file into a list of games plus one line saying what went wrong.
 * Text that is too large, is not XML or has no root returns at once with no games. Later trouble
 * only adds to that line, so a caller can receive games and a problem together and has to look at
 * both.
 */
#include "promo/developer_file.h"

#include "backend/xml.h"

namespace promo {

namespace {
// The root's games and their elements; deeper ones only count in those elements' texts.
constexpr int kKeptDepth = 2;
}  // namespace

DeveloperFile ReadDeveloperFile(std::string_view text) {
    DeveloperFile file;
    if (text.size() > kDeveloperFileMaxBytes) {
        file.problem = "larger than " + std::to_string(kDeveloperFileMaxBytes) + " bytes";
        return file;
    }
    const backend::XmlDocument document = backend::ReadXml(text, kKeptDepth);
    if (!document.problem.empty()) {
        file.problem = "not XML (" + document.problem + ")";
        return file;
    }
    if (!document.root) {
        file.problem = "no root element";
        return file;
    }
    std::size_t index = 0, skipped = 0;
    std::string firstSkipped;
    for (const backend::XmlElement& game : document.root->children) {
        // The count takes in skipped games too, so the 101st child ends the loop even when some
        // before it were left out.
        if (index++ >= kDeveloperFileMaxGames) {
            file.problem = "more than " + std::to_string(kDeveloperFileMaxGames) + " games; the rest are left out";
            break;
        }
        const backend::XmlElement* name = game.Child("name");
        const backend::XmlElement* bundle = game.Child("bundleid");
        const backend::XmlElement* app = game.Child("appid");
        if (!name || !bundle || !app) {
            // Only the first skipped game is described, by its position counted from zero; index
            // has already moved past it.
            if (skipped++ == 0)
                firstSkipped = "game " + std::to_string(index - 1) + " lacks \"" +
                               (!name ? "name" : !bundle ? "bundleid" : "appid") + "\"";
            continue;
        }
        file.games.push_back({name->text, bundle->text, app->text});
    }
    // Skipped games come first and a limit message, if there is one, follows after "; ".
    if (skipped > 0)
        file.problem = firstSkipped + (skipped > 1 ? " (and " + std::to_string(skipped - 1) + " more)" : "") +
                       "; left out" + (file.problem.empty() ? "" : "; " + file.problem);
    if (file.games.empty() && file.problem.empty()) file.problem = "no games";
    else if (file.games.empty()) file.problem += "; no games";
    return file;
}

}  // namespace promo
