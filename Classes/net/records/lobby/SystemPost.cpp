// The notice record: its colours, and its rebuilding from the stored text.
#include "net/records/lobby/SystemPost.h"

namespace hall {

namespace {

Rgb readColor(const cJSON* color, const char* r, const char* g, const char* b) {
    auto low8 = [color](const char* name) { return static_cast<std::uint8_t>(DecodeJson::jsonGetInt(color, name)); };
    return Rgb{low8(r), low8(g), low8(b)};
}

} // namespace

const Fields<SystemPostPush>& SystemPostPush::fields() {
    using R = SystemPostPush;
    static const Fields<R> table{
        field("actionId", &R::ActionId),
        field("actionName", &R::ActionName),
        field("autoShow", &R::AutoShow),
        field("hideWhen", &R::HideWhen),
        field("info", &R::Info),
        field("tips", &R::Tips),
        field("postId", &R::PostId),
        field("festival", &R::Festival),
        // Without "color" both texts turn white.
        reader<R>("color",
                  [](R& r, const cJSON* json) {
                      const cJSON* color = json::object(json, "color");
                      r.FontColor = color ? readColor(color, "r1", "g1", "b1") : kWhite;
                      r.FontColor1 = color ? readColor(color, "r2", "g2", "b2") : kWhite;
                  }),
    };
    return table;
}

SystemPostPush SystemPostPush::fromStored(std::string_view text) {
    SystemPostPush record;
    if (json::Owned root = json::parse(text)) record.decode(root.get());
    return record;
}

} // namespace hall
