// The catalogue and pottery library manager, one component on the shared
// manager object. It owns the game's Catalogue (src/catalogue) and shows it
// under the names the rest of the game knows: every catalogue field here is a
// view of the catalogue's own, every catalogue operation forwards to it (see
// catalogue/catalogue.h for the identifier scheme and the look-ups). The
// scene builder fills the catalogue (through catalogue() or these views) and
// hands catalogue() to the economy.
//
// Library section: the saved pots, in a PotteryLibrary of its own
// (library/pottery_library.h: the stored keys and records, what a save, a
// rewrite, a sale and the loader do). Its fields are views here too and its
// operations forward; the manager runs the library's loader at its start and
// whenever the list is asked for while empty.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "catalogue/catalogue.h"
#include "catalogue/catalogue_holders.h"
#include "catalogue/catalogue_items.h"
#include "catalogue/pottery_points.h"
#include "library/pottery_library.h"
#include "platform/codec/image_limits.h"
#include "platform/codec/png.h"
#include "platform/core/color.h"
#include "platform/core/hook.h"
#include "platform/core/result.h"
#include "platform/render/texture.h"
#include "platform/runtime/component.h"
#include "wheel/pot_on_wheel.h"

namespace clay {

class BaseGroupHolder;

class DataPotteryManager : public Component {
    // First: the views below refer to them.
    Catalogue catalogue_;
    PotteryLibrary library_;

public:
    // ---- catalogue ---------------------------------------------------------

    Catalogue& catalogue() { return catalogue_; }
    const Catalogue& catalogue() const { return catalogue_; }

    std::vector<Color>& colors = catalogue_.colors;
    std::vector<Sprite>& iconsList = catalogue_.iconsList;
    std::vector<TextureList>& texturePatternHolder = catalogue_.texturePatternHolder;
    std::vector<TextureList>& textureBackgroundHolder = catalogue_.textureBackgroundHolder;
    PartHolder& partHolder = catalogue_.partHolder;
    PredefineShapesHolder& predefineShapeHolder = catalogue_.predefineShapeHolder;
    MyEvent& ColorEventClick = catalogue_.ColorEventClick;
    MyEvent& BackgroundEventClick = catalogue_.BackgroundEventClick;
    MyEvent& PatternsEventClick = catalogue_.PatternsEventClick;

    static std::string GenerateBackgroundID(const Texture* item, const std::string& category,
                                            int i) {
        return Catalogue::GenerateBackgroundID(item, category, i);
    }
    static std::string GenerateBackgroundID(const Handle<Texture>& item,
                                            const std::string& category, int i) {
        return Catalogue::GenerateBackgroundID(item, category, i);
    }
    static std::string GenerateColorID(const Color& item, int i) {
        return Catalogue::GenerateColorID(item, i);
    }
    static std::string ColorText(const Color& color) { return Catalogue::ColorText(color); }
    static std::string PartIdentifier(const PotteryPartInfo& part, int i) {
        return Catalogue::PartIdentifier(part, i);
    }
    static std::string PresetIdentifier(const PredefinePartInfo& preset, int i) {
        return Catalogue::PresetIdentifier(preset, i);
    }
    const Sprite* GetIcon(const std::string& id) const { return catalogue_.GetIcon(id); }
    Texture* GetBackgroundTexture(const std::string& id) const {
        return catalogue_.GetBackgroundTexture(id);
    }
    // The catalogue's element groups as the economy keeps them (groupsOfCatalogue).
    std::vector<std::shared_ptr<BaseGroupHolder>> GetAllElements();
    static constexpr const char* kPresetElementName = Catalogue::kPresetElementName;
    Handle<Texture> ownTexture(std::unique_ptr<Texture> texture) {
        return catalogue_.ownTexture(std::move(texture));
    }

    // ---- pottery library ---------------------------------------------------

    PotteryLibrary& library() { return library_; }
    const PotteryLibrary& library() const { return library_; }

    static constexpr const char* kLastIdKey = PotteryLibrary::kLastIdKey;
    static constexpr ImageLimits kLayerLimits = PotteryLibrary::kLayerLimits;
    static constexpr png::EncodeOptions kLayerEncoding = PotteryLibrary::kLayerEncoding;

    std::string& potteryName = library_.potteryName;
    std::unique_ptr<Texture>& potteryIcon = library_.potteryIcon;
    std::string& potteryIconPath = library_.potteryIconPath;
    std::string& backgroundID = library_.backgroundID;
    std::vector<PotteryPoints>& potteries = library_.potteries;
    int& listPictureSize = library_.listPictureSize;
    Hook<bool>& onLibraryLoaded = library_.onLibraryLoaded;

    void SetName(std::string s) { potteryName = std::move(s); }
    std::optional<PotteryPoints> SavePottery(const PotOnWheel& pottery, const std::string& name) {
        return library_.SavePottery(pottery, name);
    }
    bool Updatepotterypoint(const PotteryPoints& pp) { return library_.Updatepotterypoint(pp); }
    void SetPotterySold(const std::string& id, const std::string& name) {
        library_.SetPotterySold(id, name);
    }
    // The pot to put on the wheel; see PotteryLibrary::LoadPottery.
    std::optional<PotteryPoints> LoadPottery(const std::string& name) const {
        return library_.LoadPottery(name);
    }
    // `potteries`; starts the loader first when the list is empty.
    const std::vector<PotteryPoints>& GetAllPotteries();
    Sequence GetPotteries() { return library_.GetPotteries(); }
    bool isLoadingLibrary() const { return library_.isLoadingLibrary(); }
    int photographsDecoded() const { return library_.photographsDecoded(); }

    static std::string IndexKey(int id) { return PotteryLibrary::IndexKey(id); }
    static std::string RecordKey(const std::string& name, const std::string& id) {
        return PotteryLibrary::RecordKey(name, id);
    }
    static std::string IndexEntry(const std::string& name, const std::string& id) {
        return PotteryLibrary::IndexEntry(name, id);
    }
    static std::optional<std::string> NameOfIndexEntry(const std::string& entry) {
        return PotteryLibrary::NameOfIndexEntry(entry);
    }
    static std::optional<std::pair<std::string, int>> NameAndIdOfRecordKey(const std::string& key) {
        return PotteryLibrary::NameAndIdOfRecordKey(key);
    }
    static std::vector<std::pair<std::string, int>> Orphans(const PreferenceStore& store) {
        return PotteryLibrary::Orphans(store);
    }
    static Result<PotteryPoints> ReadRecord(const std::string& text, const std::string& name,
                                            int id) {
        return PotteryLibrary::ReadRecord(text, name, id);
    }
    static Result<PotteryPoints> ReadRecordFields(const std::string& text, const std::string& name,
                                                  int id) {
        return PotteryLibrary::ReadRecordFields(text, name, id);
    }
    static Status CheckRecordLayers(const PotteryPoints& record) {
        return PotteryLibrary::CheckRecordLayers(record);
    }

protected:
    void start() override;

private:
    void startLoader();
};

}  // namespace clay
