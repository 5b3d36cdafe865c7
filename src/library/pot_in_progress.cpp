/*
 * Turns the pot on the wheel into one JSON text in the preference store and back. Keep encodes
 * both paint layers as Base64 PNG, copies the shape and price beside them, then stores and
 * persists the text. Read parses that text and puts the layers through the library's own check
 * before handing the record out. An empty string under the key counts as no record, for Read and
 * Stored alike.
 */
#include "library/pot_in_progress.h"

#include "library/pottery_library.h"
#include "platform/codec/base64.h"
#include "platform/codec/png.h"
#include "platform/core/log.h"
#include "platform/render/texture.h"
#include "platform/store/json_record.h"
#include "platform/store/preference_store.h"

namespace clay {
namespace {

// Logs the reason for a failure itself, so Keep returns false without a second warning.
std::optional<std::string> encodeLayer(const Texture* layer, const char* what) {
    if (!layer) {
        log::warning(std::string("The pot in progress was not kept: the painter has no ") + what +
                     " layer");
        return std::nullopt;
    }
    auto png = png::encode(layer->toImage(), PotteryLibrary::kLayerEncoding);
    if (!png) {
        log::warning(std::string("The pot in progress was not kept: its ") + what +
                     " layer does not encode (" + png.error() + ")");
        return std::nullopt;
    }
    return base64::encode(*png);
}

}  // namespace

bool PotInProgress::Keep(const PotOnWheel& wheel, bool fired) {
    PotInProgress record;
    auto coloring = encodeLayer(wheel.coloringLayer, "colour");
    // The pattern is tried only after the colour layer has encoded, so a wheel lacking both layers
    // gives one warning, not two.
    auto pattern = coloring ? encodeLayer(wheel.patternLayer, "pattern") : std::nullopt;
    if (!coloring || !pattern) return false;
    record.pot.coloringImage = std::move(*coloring);
    record.pot.patternImage = std::move(*pattern);
    record.pot.points = wheel.points;
    record.pot.scaling = wheel.heightFactor;
    record.pot.deformedPertancage = wheel.deformedPertancage;
    record.pot.partShape = wheel.partShape;
    record.fired = fired;
    record.estimatedPrice = wheel.estimatedPrice;

    auto text = json::write(record);
    // Checked before the store is touched: a pot refused here leaves the record kept earlier in
    // place.
    if (!text || text->size() > PreferenceStore::kMaxValueBytes) {
        log::warning("The pot in progress was not kept: " +
                     (text ? std::string("its record is too long for the store") : text.error()));
        return false;
    }
    // Not taken back when the persist fails: the run keeps it, and the next
    // persist that reaches the disk takes it along (the store has warned).
    PreferenceStore& store = PreferenceStore::shared();
    store.setString(kKey, std::move(*text));
    return store.persist();
}

std::optional<PotInProgress> PotInProgress::Read() {
    const std::string text = PreferenceStore::shared().getString(kKey);
    if (text.empty()) return std::nullopt;
    auto record = json::read<PotInProgress>(text);
    if (!record) {
        log::warning("The pot in progress does not read (" + record.error() +
                     "); there is nothing to continue");
        return std::nullopt;
    }
    // Text that parses can still hold broken pictures. The check decodes both layers and drops the
    // result; the record goes on carrying their Base64 text.
    if (auto s = PotteryLibrary::CheckRecordLayers(record->pot); !s) {
        log::warning("The pot in progress is damaged: " + s.error() +
                     "; there is nothing to continue");
        return std::nullopt;
    }
    return std::move(*record);
}

bool PotInProgress::Stored() {
    return !PreferenceStore::shared().getString(kKey).empty();
}

void PotInProgress::Forget() {
    PreferenceStore& store = PreferenceStore::shared();
    // With no key there is nothing to delete, so a repeated call changes nothing.
    if (store.hasKey(kKey)) store.deleteKey(kKey);
}

}  // namespace clay
