#include "library/pottery_library.h"

#include <algorithm>
#include <climits>
#include <filesystem>

#include "economy/stored_record.h"
#include "library/photograph_files.h"
#include "library/sale_price.h"
#include "platform/codec/base64.h"
#include "platform/codec/jpeg.h"
#include "platform/codec/utf8.h"
#include "platform/core/log.h"
#include "platform/core/text_format.h"
#include "platform/core/time.h"
#include "platform/store/data_folder.h"
#include "platform/store/files.h"
#include "platform/store/json_record.h"
#include "platform/store/preference_store.h"

namespace clay {
namespace {

// A photograph is a JPEG of a screen's width at most; anything far larger is not ours.
constexpr size_t kMaxPhotographBytes = 16u << 20;

std::string describePot(const std::string& name, const std::string& id) {
    return "The saved pot \"" + name + "\" (id " + id + ")";
}

// A positive id in the decimal form the library writes: digits, no sign, no
// leading zero, within int.
std::optional<int> parseId(const std::string& text) {
    if (text.empty() || text.size() > 10 || text[0] == '0') return std::nullopt;
    long long value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (value > INT_MAX) return std::nullopt;
    return static_cast<int>(value);
}

Status checkLayer(const std::string& base64Text, const char* what) {
    auto png = base64::decode(base64Text);
    if (!png)
        return Failure{std::string("its ") + what + " layer is not Base64 text (" + png.error() +
                       ")"};
    auto image = png::decode(*png, PotteryLibrary::kLayerLimits);
    if (!image)
        return Failure{std::string("its ") + what + " layer is not a usable PNG picture (" +
                       image.error() + ")"};
    return {};
}

// An information line once the operation is on disk; tools that kill the game
// read these to know what it had persisted.
void tellPersisted(const PreferenceStore& store, const std::string& what) {
    if (!store.inBatch() && store.pendingChanges() == 0) log::info(what);
}

// Records hold the photograph's full path, and a data folder that has moved
// since (a backup restored elsewhere, a phone's new app folder) leaves them
// naming the old one: a photograph's own name is then taken in this folder
// (and when that file is gone too, the pot is listed without its photograph,
// as in a folder that never moved).
Result<std::filesystem::path> photographInDataFolder(const std::string& path) {
    auto inside = DataFolder::resolve(path);
    if (inside) return inside;
    const std::string name = std::filesystem::path(path).filename().string();
    if (!photograph_files::isPhotographName(name)) return inside;
    auto moved = DataFolder::resolve(name);
    return moved ? moved : inside;
}

Result<std::string> encodeLayer(const Texture* layer, const char* what) {
    if (!layer) return Failure{std::string("the painter has no ") + what + " layer"};
    auto png = png::encode(layer->toImage(), PotteryLibrary::kLayerEncoding);
    if (!png) return Failure{std::string("the ") + what + " layer does not encode: " + png.error()};
    return base64::encode(*png);
}

}  // namespace

std::optional<std::string> PotteryLibrary::NameOfIndexEntry(const std::string& entry) {
    const size_t dash = entry.rfind('-');
    if (dash == std::string::npos || dash + 1 == entry.size()) return std::nullopt;
    for (size_t i = dash + 1; i < entry.size(); ++i)
        if (entry[i] < '0' || entry[i] > '9') return std::nullopt;
    return entry.substr(0, dash);
}

std::optional<std::pair<std::string, int>> PotteryLibrary::NameAndIdOfRecordKey(
    const std::string& key) {
    constexpr std::string_view kPoints = "-Points";
    const size_t at = key.rfind(kPoints);
    if (at == std::string::npos) return std::nullopt;
    const std::optional<int> id = parseId(key.substr(at + kPoints.size()));
    if (!id) return std::nullopt;
    return std::make_pair(key.substr(0, at), *id);
}

std::vector<std::pair<std::string, int>> PotteryLibrary::Orphans(const PreferenceStore& store) {
    std::vector<std::pair<std::string, int>> orphans;
    for (const std::string& key : store.keys()) {
        auto pot = NameAndIdOfRecordKey(key);
        // A sale blanks the entry and keeps its key: only a key that is gone makes an orphan.
        if (!pot || store.hasKey(IndexKey(pot->second)) || store.getString(key).empty()) continue;
        if (!ReadRecord(store.getString(key), pot->first, pot->second)) continue;
        orphans.push_back(std::move(*pot));
    }
    return orphans;
}

int PotteryLibrary::lastIssuedId(const PreferenceStore& store) {
    if (!store.hasKey(kLastIdKey)) return 0;
    // Every id up to "ID" has its index key, so an "ID" beyond the number of
    // keys (or of another type, or negative) is damage.
    const int value = store.getInt(kLastIdKey, -1);
    const bool isInteger = value == store.getInt(kLastIdKey, 0);
    const int bound = static_cast<int>(std::min<size_t>(store.size(), INT_MAX));
    if (isInteger && value >= 0 && value <= bound) return value;
    // The highest index key present stands in for it.
    int highest = bound;
    while (highest > 0 && !store.hasKey(IndexKey(highest))) --highest;
    log::warning(std::string("The pot count \"") + kLastIdKey + "\" is damaged (" +
                 (isInteger ? std::to_string(value) : std::string("not an integer")) +
                 "); the library reads it as " + std::to_string(highest) +
                 ", its highest index entry");
    return highest;
}

Result<PotteryPoints> PotteryLibrary::ReadRecord(const std::string& text, const std::string& name,
                                                 int id) {
    auto record = ReadRecordFields(text, name, id);
    if (!record) return record;
    if (auto s = CheckRecordLayers(*record); !s) return Failure{s.error()};
    return record;
}

Result<PotteryPoints> PotteryLibrary::ReadRecordFields(const std::string& text,
                                                       const std::string& name, int id) {
    auto record = json::read<PotteryPoints>(text);
    if (!record) return Failure{"it does not read as a pot record (" + record.error() + ")"};
    // Keys are made from the index entry; a record must agree with it, or a
    // sale would blank keys it does not own.
    if (record->id != std::to_string(id))
        return Failure{"its id reads \"" + record->id + "\", not " + std::to_string(id)};
    if (record->name != name) return Failure{"its name reads \"" + record->name + "\""};
    return record;
}

Status PotteryLibrary::CheckRecordLayers(const PotteryPoints& record) {
    if (auto s = checkLayer(record.coloringImage, "colour"); !s) return s;
    return checkLayer(record.patternImage, "pattern");
}

bool PotteryLibrary::listed(const std::string& id) const {
    return std::any_of(potteries.begin(), potteries.end(),
                       [&](const PotteryPoints& p) { return p.id == id; });
}

// ---- pictures ------------------------------------------------------------------

std::unique_ptr<Texture> PotteryLibrary::listPictureOf(const Texture& photograph) const {
    const int box = std::max(1, listPictureSize);
    int factor = 1;
    while ((photograph.width() + factor - 1) / factor > box ||
           (photograph.height() + factor - 1) / factor > box)
        ++factor;
    return photograph.shrunk(factor);
}

Sprite PotteryLibrary::keepListPicture(const std::string& id, std::unique_ptr<Texture> picture) {
    Sprite sprite = Sprite::whole(*picture);
    listPictures_[id] = std::move(picture);  // frees the picture it replaces
    return sprite;
}

bool PotteryLibrary::photographIsFresh() const {
    if (potteryIconPath.empty() || usedPhotographs_.contains(potteryIconPath)) return false;
    return std::none_of(potteries.begin(), potteries.end(),
                        [&](const PotteryPoints& p) { return p.iconImage == potteryIconPath; });
}

// ---- save, rewrite, sale ------------------------------------------------------

std::optional<PotteryPoints> PotteryLibrary::SavePottery(const PotOnWheel& pottery,
                                                         const std::string& requestedName) {
    // Stored text is UTF-8: a name that is not would not read back as itself.
    const std::string name = utf8::sanitize(requestedName);
    PreferenceStore& store = PreferenceStore::shared();
    const std::string refused = "The pot \"" + name + "\" was not saved: ";

    // Only damage leaves keys above "ID"; they are never written over.
    long long next = lastIssuedId(store) + 1LL;
    while (next <= INT_MAX && store.hasKey(IndexKey(static_cast<int>(next)))) ++next;
    if (next > INT_MAX) {
        log::warning(refused + "no id is left");
        return std::nullopt;
    }
    const int n = static_cast<int>(next);
    const std::string id = std::to_string(n);

    auto coloring = encodeLayer(pottery.coloringLayer, "colour");
    if (!coloring) {
        log::warning(refused + coloring.error());
        return std::nullopt;
    }
    auto pattern = encodeLayer(pottery.patternLayer, "pattern");
    if (!pattern) {
        log::warning(refused + pattern.error());
        return std::nullopt;
    }

    PotteryPoints record;
    record.coloringImage = std::move(*coloring);
    record.patternImage = std::move(*pattern);
    // A photograph already given to another pot stays that pot's.
    const bool freshPhotograph = photographIsFresh();
    if (!freshPhotograph && !potteryIconPath.empty() && stored::debugOn())
        log::info(describePot(name, id) + " is saved without a photograph of its own");
    record.iconImage = freshPhotograph ? potteryIconPath : std::string();
    record.scaling = pottery.heightFactor;
    record.deformedPertancage = pottery.deformedPertancage;
    record.name = name;
    record.id = id;
    record.partShape = pottery.partShape;
    record.backgroundID = backgroundID;

    record.price = sale_price::Draw(pottery.estimatedPrice + pottery.paintCost);
    if (stored::debugOn()) log::info("Pottery price: " + std::to_string(record.price));
    record.points = pottery.points;

    auto text = json::write(record);
    if (!text) {
        log::warning(refused + text.error());
        return std::nullopt;
    }
    const std::string recordKey = RecordKey(name, id);
    if (recordKey.size() > PreferenceStore::kMaxKeyBytes ||
        text->size() > PreferenceStore::kMaxValueBytes) {
        log::warning(refused + "its name or its record is too long for the store");
        return std::nullopt;
    }

    {
        // Index entry, "ID" and record reach the disk in one persist, or
        // none of them stays, in memory either: a retry saves the pot once.
        PreferenceStore::Operation save(store);
        store.setString(IndexKey(n), IndexEntry(name, id));
        store.setInt(kLastIdKey, n);
        store.setString(recordKey, std::move(*text));
        if (!save.commit()) {
            log::warning(refused + "it did not reach the disk; it is not in the library");
            return std::nullopt;
        }
    }
    tellPersisted(store, "Saved the pot " + id + " \"" + name + "\" at the price " +
                             formatGeneral(record.price));

    if (freshPhotograph) {
        usedPhotographs_.insert(potteryIconPath);
        if (potteryIcon) record.icon = keepListPicture(id, listPictureOf(*potteryIcon));
    }
    // The library lists only what is on the disk (inside a caller's batch:
    // once that batch's persist is done).
    store.whenPersisted([this, record] { potteries.push_back(record); });
    return record;
}

bool PotteryLibrary::Updatepotterypoint(const PotteryPoints& pp) {
    PreferenceStore& store = PreferenceStore::shared();
    const std::optional<int> id = parseId(pp.id);
    if (!id || store.getString(IndexKey(*id)) != IndexEntry(pp.name, pp.id)) {
        log::warning(describePot(pp.name, pp.id) +
                     " is not in the library's index; its record was not rewritten");
        return false;
    }
    auto text = json::write(pp);
    if (!text || text->size() > PreferenceStore::kMaxValueBytes) {
        log::warning(describePot(pp.name, pp.id) + " was not rewritten: " +
                     (text ? std::string("its record is too long for the store") : text.error()));
        return false;
    }
    {
        PreferenceStore::Operation rewrite(store);
        store.setString(RecordKey(pp.name, pp.id), std::move(*text));
        if (!rewrite.commit()) {
            log::warning(describePot(pp.name, pp.id) +
                         " was not rewritten: it did not reach the disk; the library keeps it as "
                         "it was");
            return false;
        }
    }
    tellPersisted(store, "Rewrote the pot " + pp.id + " \"" + pp.name + "\"");

    // The photograph just taken went to this pot (whatever path the picture
    // taker left in potteryIconPath): the next save does not take it.
    if (!potteryIconPath.empty()) usedPhotographs_.insert(potteryIconPath);
    PotteryPoints kept = pp;
    // A retaken photograph arrives as the picture taker's texture: the list
    // keeps a small copy of its own.
    if (pp.icon && potteryIcon && pp.icon->texture.get() == potteryIcon.get())
        kept.icon = keepListPicture(pp.id, listPictureOf(*potteryIcon));
    for (PotteryPoints& listedPot : potteries) {
        if (listedPot.id == pp.id) {
            listedPot = std::move(kept);
            return true;
        }
    }
    return true;
}

void PotteryLibrary::SetPotterySold(const std::string& id, const std::string& name) {
    PreferenceStore& store = PreferenceStore::shared();
    const std::optional<int> number = parseId(id);
    if (!number || store.getString(IndexKey(*number)) != IndexEntry(name, id)) {
        log::warning(describePot(name, id) + " is not in the library's index; nothing was sold");
        return;
    }
    {
        PreferenceStore::Operation sale(store);
        store.setString(RecordKey(name, id), "");
        store.setString(IndexKey(*number), "");
        if (!sale.commit()) {
            log::warning(describePot(name, id) +
                         " was not sold: the sale did not reach the disk; it stays in the library");
            return;
        }
    }
    tellPersisted(store, "Sold the pot " + id + " \"" + name + "\"");
    // It leaves the list once the sale is on the disk (inside a caller's
    // batch, the auction's payout with it: when that batch's persist is done).
    store.whenPersisted([this, id] {
        const auto sold = std::find_if(potteries.begin(), potteries.end(),
                                       [&](const PotteryPoints& p) { return p.id == id; });
        if (sold != potteries.end()) potteries.erase(sold);
        listPictures_.erase(id);
    });
}

// ---- load by name -------------------------------------------------------------

std::optional<PotteryPoints> PotteryLibrary::LoadPottery(const std::string& name) const {
    const PreferenceStore& store = PreferenceStore::shared();
    const int count = lastIssuedId(store);
    int i = count;
    for (int k = 0; k < count; ++k) {
        if (store.getString(IndexKey(k)) == IndexEntry(name, std::to_string(k))) {
            i = k;
            break;
        }
    }
    const std::string text = store.getString(RecordKey(name, std::to_string(i)));
    if (text.empty()) return std::nullopt;
    auto record = ReadRecord(text, name, i);
    if (!record) {
        log::warning(describePot(name, std::to_string(i)) + " was not loaded: " + record.error());
        return std::nullopt;
    }
    return std::move(*record);
}

// ---- the loader -------------------------------------------------------------------

Sequence PotteryLibrary::GetPotteries() {
    if (loaderRunning_) co_return;
    // Cleared however the walk ends, stopped sequences included.
    struct Running {
        bool& flag;
        explicit Running(bool& f) : flag(f) { flag = true; }
        ~Running() { flag = false; }
    } running(loaderRunning_);

    // The store is looked up again after every wait: the data folder (and so
    // the shared store) may change between frames.
    const int last = lastIssuedId(PreferenceStore::shared());
    for (long long index = 0; index <= last; ++index) {
        const int i = static_cast<int>(index);
        const std::string entry = PreferenceStore::shared().getString(IndexKey(i));
        if (entry.empty()) continue;
        const std::optional<std::string> name = NameOfIndexEntry(entry);
        if (!name) {
            log::warning("The library's index entry " + std::to_string(i) + " (\"" + entry +
                         "\") names no pot; it is skipped");
            continue;
        }
        const std::string id = std::to_string(i);
        const std::string text = PreferenceStore::shared().getString(RecordKey(*name, id));
        if (text.empty()) {
            co_await nextFrame();
            continue;
        }
        // A pot with a photograph is read over two frames, the photograph's
        // decode in the first and the layers' in the second, so that neither
        // frame carries both; a pot without one is read whole in its frame.
        auto record = ReadRecordFields(text, *name, i);
        if (!record) {
            log::warning(describePot(*name, id) + " is skipped: " + record.error());
            co_await nextFrame();
            continue;
        }

        std::optional<std::filesystem::path> photograph;
        std::string outside;
        if (!record->iconImage.empty()) {
            if (auto inside = photographInDataFolder(record->iconImage))
                photograph = std::move(*inside);
            else
                outside = inside.error();
        }
        if (!photograph) {
            if (auto s = CheckRecordLayers(*record); !s) {
                log::warning(describePot(*name, id) + " is skipped: " + s.error());
                co_await nextFrame();
                continue;
            }
            if (!outside.empty()) {
                log::warning(describePot(*name, id) +
                             " names a photograph outside the data folder (" + outside +
                             "); it is listed without one");
                record->iconImage.clear();
            }
        } else {
            record->iconImage = photograph->string();
        }

        std::unique_ptr<Texture> picture;
        if (photograph) {
            auto bytes = files::readWhole(*photograph, kMaxPhotographBytes);
            auto image = bytes ? jpeg::decodeScaled(*bytes, listPictureSize, listPictureSize, {}, 3)
                               : Result<Image>(Failure{bytes.error()});
            ++photographsDecoded_;
            if (image) {
                picture = Texture::fromImage(*image);
                picture->name = photograph->filename().string();
            } else {
                log::warning(describePot(*name, id) +
                             " is listed without its photograph: " + image.error());
            }
            co_await nextFrame();
            if (auto s = CheckRecordLayers(*record); !s) {
                log::warning(describePot(*name, id) + " is skipped: " + s.error());
                co_await nextFrame();
                continue;
            }
        }
        // A pot sold or listed meanwhile is not listed again.
        if (PreferenceStore::shared().getString(IndexKey(i)) == entry && !listed(id)) {
            if (picture) record->icon = keepListPicture(id, std::move(picture));
            potteries.push_back(std::move(*record));
        }
        co_await nextFrame();
    }

    // Whole records whose index entry was deleted: listed again, their entries written back.
    for (const auto& [name, number] : Orphans(PreferenceStore::shared())) {
        const std::string id = std::to_string(number);
        auto record =
            ReadRecord(PreferenceStore::shared().getString(RecordKey(name, id)), name, number);
        if (!record || listed(id)) continue;
        log::warning(describePot(name, id) +
                     " had lost its index entry; its record is whole, so it is listed again and "
                     "its entry written back");
        {
            PreferenceStore::Operation mend(PreferenceStore::shared());
            PreferenceStore::shared().setString(IndexKey(number), IndexEntry(name, id));
            (void)mend.commit();
        }
        if (!record->iconImage.empty()) {
            auto inside = photographInDataFolder(record->iconImage);
            record->iconImage = inside ? inside->string() : std::string();
            if (inside) {
                auto bytes = files::readWhole(*inside, kMaxPhotographBytes);
                auto image =
                    bytes ? jpeg::decodeScaled(*bytes, listPictureSize, listPictureSize, {}, 3)
                          : Result<Image>(Failure{bytes.error()});
                ++photographsDecoded_;
                if (image) record->icon = keepListPicture(id, Texture::fromImage(*image));
            }
        }
        potteries.push_back(std::move(*record));
        co_await nextFrame();
    }

    onLibraryLoaded.invoke(!potteries.empty());
    log::info("The library's loader has listed " + std::to_string(potteries.size()) +
              " pots, by frame " + std::to_string(Time::frameCount()));
}

}  // namespace clay
