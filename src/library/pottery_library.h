// The pottery library: the pots the player has saved and not sold, one
// PotteryPoints record each, kept in the preference store:
//   "ID"                     int, the highest id ever issued (absent: 0)
//   decimal id ("3")         index entry name + "-" + id; "" once sold
//   name + "-Points" + id    the record as JSON text; "" once sold
// and listed in `potteries`, oldest first. Ids only grow and are never reused.
// The name in an index entry is everything before its last "-" and the
// digits after it, so names with dashes (and any other text) survive.
//
// A save, a rewrite and a sale each reach the store in one persist, so a
// crash leaves the whole change or none of it. Each of them persists through
// PreferenceStore::persist(): called inside a PreferenceStore::Batch of the
// caller, its writes join the caller's and go to disk in the batch's one
// persist (the auction pays out and sells the pot that way).
//
// Everything read back is outside input. A record that does not read as a
// PotteryPoints, disagrees with its index entry (name or id), or holds layers
// that are not Base64 PNG pictures within kLayerLimits is skipped with one
// warning and left as it is in the store. A photograph path outside the data
// folder is treated as none; a photograph that cannot be read or decoded
// leaves the pot without a picture. A damaged "ID" (not an integer, negative,
// more than the store has keys) is read as the highest index key present, and
// a save never writes over an index key that exists.
//
// A record whose index entry is missing (not blanked by a sale: gone) is
// whole and the player's; the loader lists it again after its walk, with a
// warning, and writes its index entry back.
//
// The loader (GetPotteries) is a sequence its owner runs (DataPotteryManager,
// at start-up and whenever the list is asked for while empty); one loader
// runs at a time. It walks ids 0 to "ID" and yields one frame per stored pot
// and one more per photograph decoded; photographs are decoded at a reduced
// scale, to fit the list's pictures (listPictureSize), while the file keeps
// the whole photograph. When it is done it raises onLibraryLoaded with
// whether any pot is listed (the scene shows the library button by it).
//
// The library knows the wheel only by the record the wheel makes of itself
// (PotOnWheel) and hands a loaded pot back to its caller.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "catalogue/pottery_points.h"
#include "platform/codec/image_limits.h"
#include "platform/codec/png.h"
#include "platform/core/hook.h"
#include "platform/core/result.h"
#include "platform/render/texture.h"
#include "platform/runtime/sequence.h"
#include "wheel/pot_on_wheel.h"

namespace clay {

class PreferenceStore;

class PotteryLibrary {
public:
    PotteryLibrary() = default;
    PotteryLibrary(const PotteryLibrary&) = delete;
    PotteryLibrary& operator=(const PotteryLibrary&) = delete;

    static constexpr const char* kLastIdKey = "ID";
    // The largest paint layer a stored pot may carry.
    static constexpr ImageLimits kLayerLimits{2048, 2048};
    // Paint layers are rings of flat rows and stamps repeated side by side:
    // without a row filter zlib finds those runs itself, faster than with one.
    static constexpr png::EncodeOptions kLayerEncoding{3, png::kFilterNone};

    // The name typed for the next save; a save does not clear it.
    std::string potteryName;
    // The last photograph taken and its file (the flow controller hands them over).
    std::unique_ptr<Texture> potteryIcon;
    std::string potteryIconPath;
    // The background chosen last; stored with the next saved pot.
    std::string backgroundID;
    // The library in memory, oldest first.
    std::vector<PotteryPoints> potteries;
    // The box, in pixels, a pot's picture in the list fits in.
    int listPictureSize = 256;
    // Raised when a loader has walked the store: whether any pot is listed.
    Hook<bool> onLibraryLoaded;

    // Saves `pottery` under `name` with the next id, appends it to
    // `potteries` and returns it. The photograph (potteryIconPath and a
    // small copy of potteryIcon for the list) goes with it only when no save
    // or rewrite has used it yet and no listed pot shows it; otherwise the pot
    // is saved without one. A name that is not UTF-8 is mended first. No
    // value (and a warning) when it cannot be saved: no painter, layers that
    // do not encode, no id left, a name too long for a key, or a store that
    // cannot keep it (a full disk: nothing of it stays in the store's memory
    // either, so a retry saves it once; see PreferenceStore::writeProblem).
    // Inside a caller's batch it is listed once that batch is on the disk.
    std::optional<PotteryPoints> SavePottery(const PotOnWheel& pottery, const std::string& name);
    // Writes `pp` again under its key (a retaken photograph) and replaces the
    // listed record with its id; when pp.icon shows potteryIcon the list
    // keeps a small copy, and the photograph counts as used. A record whose
    // name and id are not those of its index entry is refused with a warning,
    // and so is one that cannot reach the disk (false: the library keeps
    // the pot as it was).
    bool Updatepotterypoint(const PotteryPoints& pp);
    // Removes a sold pot: its record and index entry become "" in one persist
    // (joining the caller's batch, see above) and it leaves `potteries` once
    // that persist is done; a sale that cannot reach the disk leaves the pot
    // as it was, on the disk and in the list. An id
    // that is not a pot's, or a name that is not its index entry's, changes
    // nothing (warning). The photograph file stays.
    void SetPotterySold(const std::string& id, const std::string& name);
    // The first pot saved under `name` (or the record under the key of id "ID"
    // when no index entry matches), read and checked; none when it is missing
    // or damaged (a damaged one with a warning).
    std::optional<PotteryPoints> LoadPottery(const std::string& name) const;
    // The loader. A second one started while one runs ends at once.
    Sequence GetPotteries();
    bool isLoadingLibrary() const { return loaderRunning_; }
    // Photographs the loaders have decoded so far.
    int photographsDecoded() const { return photographsDecoded_; }

    // The keys and index entries of the store.
    static std::string IndexKey(int id) { return std::to_string(id); }
    static std::string RecordKey(const std::string& name, const std::string& id) {
        return name + "-Points" + id;
    }
    static std::string IndexEntry(const std::string& name, const std::string& id) {
        return name + "-" + id;
    }
    // The name in an index entry; none when it does not end in "-" and digits.
    static std::optional<std::string> NameOfIndexEntry(const std::string& entry);
    // The name and id of a record key (name + "-Points" + a positive decimal
    // id); none for any other key.
    static std::optional<std::pair<std::string, int>> NameAndIdOfRecordKey(const std::string& key);
    // Whole records whose index entry is missing (deleted by hand, by a tool):
    // the loader lists them again and writes their entries back.
    static std::vector<std::pair<std::string, int>> Orphans(const PreferenceStore& store);
    // The stored text of pot `id` listed under `name`, read and checked: a
    // PotteryPoints with that name and id whose layers decode within
    // kLayerLimits. The failure says what is wrong.
    static Result<PotteryPoints> ReadRecord(const std::string& text, const std::string& name,
                                            int id);
    // ReadRecord in two halves: the JSON with its name and id, and the
    // layers' decode (the heavier half).
    static Result<PotteryPoints> ReadRecordFields(const std::string& text, const std::string& name,
                                                  int id);
    static Status CheckRecordLayers(const PotteryPoints& record);

private:
    static int lastIssuedId(const PreferenceStore& store);
    bool photographIsFresh() const;
    Sprite keepListPicture(const std::string& id, std::unique_ptr<Texture> picture);
    std::unique_ptr<Texture> listPictureOf(const Texture& photograph) const;
    bool listed(const std::string& id) const;

    // The list's pictures, by pot id.
    std::map<std::string, std::unique_ptr<Texture>> listPictures_;
    // Photograph files already given to a saved pot in this run.
    std::set<std::string> usedPhotographs_;
    bool loaderRunning_ = false;
    int photographsDecoded_ = 0;
};

}  // namespace clay
