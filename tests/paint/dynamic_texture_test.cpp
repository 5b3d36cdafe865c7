// The painter on the wheel the sandbox builds: layer sizes, band mapping and
// the highlight, the colour brush, the pattern stamp, costs and the undo list,
// and the cases where layers, stamps or undos would otherwise go wrong.
#include "paint/dynamic_texture.h"

#include <gtest/gtest.h>

#include "../wheel/wheel_fixture.h"
#include "economy/base_group_holder.h"
#include "economy/cost_element.h"
#include "economy/profile.h"
#include "paint/round_half_even.h"
#include "platform/codec/png.h"
#include "platform/store/preference_store.h"
#include "platform/ui/image.h"
#include "scenes/game/editor/editor_interface.h"
#include "ui/element_button.h"
#include "ui/ui_button_switch_holder.h"

namespace clay {
namespace {

using testing::WheelFixture;

constexpr Color32 kClear{0, 0, 0, 0};

// Layers hold 8 bits a channel, so a computed colour such as 0.85 (216.75 of 255) cannot be met
// exactly. One step of 1/255 is allowed either way, with a little more for float rounding.
bool near(Color32 c, Color expected) {
    const Color got = Color::from32(c);
    const float tolerance = 1.0f / 255.0f + 1e-6f;
    return std::abs(got.r - expected.r) <= tolerance && std::abs(got.g - expected.g) <= tolerance &&
           std::abs(got.b - expected.b) <= tolerance && std::abs(got.a - expected.a) <= tolerance;
}

// The wheel decorating a pot of height factor 1 (layers of 301 rows), the painter running.
class PainterTest : public ::testing::Test {
protected:
    void SetUp() override {
        w.setHeightFactor(1.0f);
        w.touch().StartEditing(false);
        w.h.frame();
        ASSERT_TRUE(p().enabled());
    }
    DynamicTexture& p() { return w.painter(); }
    Texture& colour() { return *p().coloring; }
    Texture& pattern() { return *p().create; }
    int rows() { return p().create->height(); }
    static void fillRow(Texture& t, int row, Color32 c) {
        t.setPixels(0, row, t.width(), 1, std::vector<Color32>(static_cast<size_t>(t.width()), c));
        t.apply();
    }
    // A stamp whose pixel (x, y) tells where it came from: red x, green y.
    static std::unique_ptr<Texture> stamp(int width, int height) {
        auto s = std::make_unique<Texture>(width, height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                s->setPixel(
                    x, y,
                    Color32{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 7, 255});
        s->apply();
        return s;
    }
    void priceElement(const std::string& id, std::int64_t cost) {
        auto group = std::make_shared<BaseGroupHolder>();
        auto element = std::make_shared<CostElement>(id, id);
        element->cost = cost;
        group->elements.push_back(element);
        w.rig.prices->playerProfile->groups.push_back(group);
    }

    WheelFixture w;
};

// The width stays at 512 while the rows follow the scale, about 301 to the unit: 0.4 gives 120,
// and 1.7 gives 512, as many rows as the layer is wide.
TEST(PainterLayers, HeightFollowsTheWorldVerticalScaleInSinglePrecision) {
    struct Case {
        float scale;
        int rows;
    };
    const Case cases[] = {{1.0f, 301}, {1.7f, 512}, {0.4f, 120}, {0.35f, 105}};
    for (const Case& c : cases) {
        WheelFixture w;
        w.setHeightFactor(c.scale);
        // The layers are made anew for the height set just before. The pointers in the loop below
        // must be fetched after this call, not before.
        w.painter().ResetEdits();
        for (Texture* layer :
             {w.painter().create.get(), w.painter().coloring.get(), w.painter().highlight.get()}) {
            EXPECT_EQ(layer->width(), 512);
            EXPECT_EQ(layer->height(), c.rows) << "scale " << c.scale;
        }
        // The material must show the new textures, or the player would go on seeing layers that
        // are no longer painted.
        EXPECT_EQ(w.painter().toEdit->GetTexture("_SecondaryTex"), w.painter().create.get());
        EXPECT_EQ(w.painter().toEdit->GetTexture("_ThirdTex"), w.painter().coloring.get());
        EXPECT_EQ(w.painter().EstimatedCost(), 0.0f);
        for (const Color32& pixel : w.painter().coloring->getPixels()) ASSERT_EQ(pixel, kClear);
    }
}

// Only exact halves go to the even side: 2.5 gives 2 and 3.5 gives 4, while 2.5001 gives 3.
// std::round would turn 2.5 into 3 and -4.5 into -5, which would shift a band by one.
TEST(PainterBands, HalvesRoundToTheEvenNeighbour) {
    const std::pair<float, int> cases[] = {{2.5f, 2}, {3.5f, 4},    {-4.5f, -4},  {-0.5f, 0},
                                           {0.5f, 0}, {2.4999f, 2}, {2.5001f, 3}, {-3.5f, -4},
                                           {7.0f, 7}, {-0.2f, 0}};
    for (const auto& [x, n] : cases) EXPECT_EQ(roundHalfEven(x), n) << x;
}

TEST_F(PainterTest, AFingersHeightGivesItsBandAndTheRangeEndsAtTheLayersTop) {
    // At height factor 1 the layers are 301 rows over 3.6 units, from 0.24 up.
    for (int band : {0, 5, 37}) {
        // Turns a band back into a height: a band is 8 rows and a row is 3.6 / 301 units, so a
        // band is about 0.0957 high and band 5 lies near 0.718.
        const float y = 0.24f + 3.6f * 8.0f * static_cast<float>(band) / 301.0f;
        EXPECT_EQ(p().bandOf({0.0f, y, 0.0f}), band);
    }
    // 301 rows hold 37 full bands and 5 rows more. Counted from 0, band 37 is that cut one at the
    // top, starting at row 296.
    EXPECT_EQ(p().lastBand(), 37);
    // The pot begins at 0.24, so 0.1 lies below it and gives -1, not band 0.
    EXPECT_EQ(p().bandOf({0.0f, 0.1f, 0.0f}), -1);
}

TEST_F(PainterTest, TheHighlightShowsTheBandAndGivesItsFirstRow) {
    struct Case {
        int index, size, first;
    };
    // The short form (index - 1 - M) x 8 holds for sizes that are multiples of 16;
    // size 40 on band 8 rounds -4.5 to -4: 32, not 40.
    const Case cases[] = {{1, 80, -40}, {8, 40, 32}, {8, 48, 32}, {3, 32, 0}, {20, 80, 112}};
    for (const Case& c : cases) {
        // For size 80, M is 5 bands, so index 20 starts at (20 - 1 - 5) x 8 = 112. Index 1 gives
        // -40: the first row may lie below the layer, and whoever paints from it has to cut.
        EXPECT_EQ(p().DisplayHighlight(c.index, c.size), c.first) << c.index << ", " << c.size;
        EXPECT_EQ(p().currentHighlightPix, c.size);
        EXPECT_TRUE(p().highlightShown());
        const float h = static_cast<float>(p().highlight->height());
        // The offset times the layer's height is the first row with its sign turned, before
        // rounding to whole bands. Index 20 with size 80 gives 40 - 152 = -112. Index 8 with size
        // 40 gives 20 - 56 = -36, which is the -4.5 bands of the note above.
        EXPECT_FLOAT_EQ(p().highlightMat->GetTextureOffset("_MainTex").y,
                        (1.0f / (h / c.size)) * 0.5f - (c.index - 1) * (1.0f / (h / 8.0f)));
    }
    // The image holds the band in rows 1 .. size - 1; a smaller band clears the old rows.
    p().CreateHighlightImage(80);
    p().CreateHighlightImage(16);
    const Texture& image = *p().highlight;
    EXPECT_EQ(image.getPixel(5, 0), kClear);
    EXPECT_EQ(image.getPixel(5, 1), (Color32{255, 255, 255, 128}));
    EXPECT_EQ(image.getPixel(5, 15), (Color32{255, 255, 255, 128}));
    EXPECT_EQ(image.getPixel(5, 16), kClear);
    // Row 79 was inside the band of 80 drawn first, so it is clear only if the second call wiped
    // what the first had left.
    EXPECT_EQ(image.getPixel(5, 79), kClear);
    EXPECT_EQ(p().highlightMat->GetTexture("_MainTex"), &image);
}

TEST_F(PainterTest, TheBrushTintsEachRowFromItsFirstPixelAFrameLater) {
    p().tintingColor = Color{1, 0, 0, 1};
    // Each row's first pixel is (1, 1, 1, 0); the rest of the row does not count.
    for (int row = 0; row < 80; ++row) {
        // The green is a decoy: if the brush read each pixel for itself, the result would carry
        // it. Only the white, fully transparent pixel in column 0 may count.
        fillRow(colour(), row, Color32{0, 90, 0, 255});
        colour().setPixel(0, row, Color32{255, 255, 255, 0});
    }
    colour().apply();
    p().startSequence(p().SetColor(0, false));
    EXPECT_EQ(colour().getPixel(100, 10), (Color32{0, 90, 0, 255})) << "written next frame";
    // The sequence has read its rows and is waiting. This frame lets it write them.
    w.h.frame();
    // One application goes 0.15 of the way to the tint. From (1, 1, 1, 0) towards red, green and
    // blue fall to 0.85 and alpha rises to 0.15, the same across the row.
    for (int x : {0, 300, 511})
        EXPECT_TRUE(near(colour().getPixel(x, 40), {1, 0.85f, 0.85f, 0.15f})) << x;
    EXPECT_EQ(colour().getPixel(3, 80), kClear) << "80 rows";
    p().startSequence(p().SetColor(0, false));
    w.h.frame();
    // The second application starts from the first one's result, so the untinted share is 0.85 x
    // 0.85 = 0.7225 and alpha reaches 0.2775.
    EXPECT_TRUE(
        near(colour().getPixel(200, 79), {1, 0.85f * 0.85f, 0.85f * 0.85f, 1 - 0.85f * 0.85f}));

    // Started in the same frame, two applications read the same rows: the later
    // write wins and the band moves one step, not two.
    const Color32 start = colour().getPixel(0, 10);
    p().startSequence(p().SetColor(0, false));
    w.h.frame();
    const Color32 oneStep = colour().getPixel(0, 10);
    ASSERT_NE(oneStep, start);
    // Row 10 goes back to its colour before the step, so that the two applications below start
    // where the single one did and oneStep can serve as the measure.
    fillRow(colour(), 10, start);
    p().startSequence(p().SetColor(0, false));
    p().startSequence(p().SetColor(0, false));
    w.h.frame();
    EXPECT_EQ(colour().getPixel(0, 10), oneStep);
}

TEST_F(PainterTest, TheBrushBandIsCutAtTheLayersEdges) {
    p().tintingColor = Color{0, 0, 1, 1};
    p().startSequence(p().SetColor(-40, false));  // paints rows 0..39
    w.h.frame();
    EXPECT_NE(colour().getPixel(0, 0), kClear);
    EXPECT_NE(colour().getPixel(0, 39), kClear);
    EXPECT_EQ(colour().getPixel(0, 40), kClear);
    // The brush is 80 rows high and starts at row 271 of 301, so only rows 271 to 300 exist. The
    // rest must be dropped and must not wrap round to the bottom.
    p().startSequence(p().SetColor(rows() - 30, false));  // the top 30 rows
    w.h.frame();
    EXPECT_NE(colour().getPixel(0, rows() - 1), kClear);
    EXPECT_EQ(colour().getPixel(0, rows() - 31), kClear);
}

// Only whole copies are stamped. Width 128 fits four times and fills the 512 columns; width 100
// fits five times and leaves columns 500 to 511.
TEST_F(PainterTest, StampsTileAcrossTheLayerAndLeaveTheRestOfTheRow) {
    struct Case {
        int width, copies;
    };
    for (const Case c : {Case{128, 4}, Case{100, 5}}) {
        // Marks a whole row inside the stamp's 32 rows, so that columns the stamp did not write
        // can be recognised afterwards.
        fillRow(pattern(), 20, Color32{1, 2, 3, 4});
        auto s = stamp(c.width, 32);
        p().SetEditableTexture(Handle<Texture>(s.get()), "stripes");
        p().startSequence(p().CreatePic(0, false));
        w.h.frame();
        for (int j = 0; j < c.copies; ++j)
            EXPECT_EQ(pattern().getPixel(j * c.width + 9, 20), (Color32{9, 20, 7, 255})) << j;
        if (c.copies * c.width < 512) {
            EXPECT_EQ(pattern().getPixel(c.copies * c.width, 20), (Color32{1, 2, 3, 4}));
            EXPECT_EQ(pattern().getPixel(511, 20), (Color32{1, 2, 3, 4})) << "the last 12 columns";
        }
    }
}

TEST_F(PainterTest, StampsAreCutAtTheBottomAndTheTopAndNeverReachOutside) {
    struct Case {
        const char* what;
        int height, start, firstRow, lastRow, firstStampRow;
    };
    const int top = rows();
    // With start -8 the first 8 stamp rows fall below the layer, so layer row 0 shows stamp row 8
    // and row 23 shows the last one, 31. The tall stamp covers the whole layer, from stamp row 40
    // to row 340.
    const Case cases[] = {
        {"cut at the bottom", 32, -8, 0, 23, 8},
        {"cut at the top", 32, top - 10, top - 10, top - 1, 0},
        {"taller than the layer, starting below it", top + 100, -40, 0, top - 1, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs an empty layer, or the rows just outside the stamp could still hold the
        // stamp of the case before.
        pattern().fill(kClear);
        pattern().apply();
        auto s = stamp(128, c.height);
        p().SetEditableTexture(Handle<Texture>(s.get()), "tall");
        p().startSequence(p().CreatePic(c.start, false));
        w.h.frame();
        // Stamp rows are 8-bit green here: compare modulo 256.
        EXPECT_EQ(pattern().getPixel(5, c.firstRow).g, static_cast<std::uint8_t>(c.firstStampRow));
        EXPECT_EQ(pattern().getPixel(5, c.lastRow).g,
                  static_cast<std::uint8_t>(c.firstStampRow + c.lastRow - c.firstRow));
        // The rows next to the stamp are checked only where the layer has them. The tall stamp
        // leaves none.
        if (c.firstRow > 0) {
            EXPECT_EQ(pattern().getPixel(5, c.firstRow - 1), kClear);
        }
        if (c.lastRow < top - 1) {
            EXPECT_EQ(pattern().getPixel(5, c.lastRow + 1), kClear);
        }
    }
}

// Textures have at least one texel each way, so a stamp of width 0 cannot be
// made; one wider than the layer fits no copy and leaves the layer as it is.
TEST_F(PainterTest, NoPatternStampsNothingAndAWideStampLeavesTheLayer) {
    p().SetEditableTexture(Handle<Texture>(), "none");
    p().startSequence(p().CreatePic(0, true));
    w.h.frame();
    // An undo step was asked for, but with no pattern nothing changes, and a step would make the
    // player's next undo do nothing visible.
    EXPECT_TRUE(p().undoSteps.empty());
    EXPECT_TRUE(w.h.log().contains("No pattern is chosen"));
    // 512 / 600 is 0 whole copies.
    auto wide = stamp(600, 16);
    p().SetEditableTexture(Handle<Texture>(wide.get()), "wide");
    p().startSequence(p().CreatePic(0, false));
    w.h.frame();
    for (const Color32& c : pattern().getPixels()) ASSERT_EQ(c, kClear);
}

TEST_F(PainterTest, AStampsUndoStepIsTakenAfterItsWaitAndHoldsTheLayerWithoutIt) {
    priceElement("stripes", 200);
    auto s = stamp(128, 32);
    p().SetEditableTexture(Handle<Texture>(s.get()), "stripes");
    p().startSequence(p().CreatePic(0, true));
    EXPECT_TRUE(p().undoSteps.empty());
    EXPECT_EQ(p().patternCost, 0.0f);
    w.h.frame();
    // The wait ends with two things in a fixed order: first the layer is copied into the step,
    // then the stamp is written. The other way round, the snapshot would contain the stamp and
    // undo would remove nothing.
    ASSERT_EQ(p().undoSteps.size(), 1u);
    EXPECT_EQ(p().undoSteps[0].type, CustomizationQueue::kPatternLayer);
    EXPECT_EQ(p().undoSteps[0].texture->getPixel(5, 5), kClear);
    EXPECT_NE(pattern().getPixel(5, 5), kClear);
    EXPECT_EQ(p().patternCost, 20.0f) << "a tenth of the element's cost";
}

TEST_F(PainterTest, APressTakesTheStrokesStepOnlyAfterAPauseAndCostsStopAtAHundred) {
    // A tenth of 600 is 60 for each stroke. The three strokes would add up to 60, 120 and 180, and
    // the limit makes them 60, 100 and 100.
    priceElement("glaze", 600);
    PotteryColorInfo red;
    red.color = Color{1, 0, 0, 1};
    red.identifier = "glaze";
    w.touch().SetColor(red);
    const Vec3 onPot{0.0f, w.heightOf(0.3f), 0.0f};
    // The press in the frame right after the painter started: timer 0.02, no step.
    w.press(onPot);
    w.h.frame();
    EXPECT_TRUE(p().undoSteps.empty());
    EXPECT_EQ(p().colorCost, 0.0f);
    w.release();
    // The pause between strokes is measured in game time, so frames have to pass before the next
    // press counts as a new stroke.
    w.h.frames(4);
    // After a pause the press records the stroke; held, it re-tints with no further steps.
    for (int stroke = 1; stroke <= 3; ++stroke) {
        w.press(onPot);
        w.h.frame();
        EXPECT_EQ(p().undoSteps.size(), static_cast<size_t>(stroke));
        // The finger creeps upwards while held down. Every frame may tint again, but the whole
        // hold remains one step and one charge.
        for (int i = 1; i <= 6; ++i) {
            w.move(onPot + Vec3{0.0f, 0.001f * i, 0.0f});
            w.h.frame();
        }
        w.release();
        w.h.frames(4);
        EXPECT_EQ(p().undoSteps.size(), static_cast<size_t>(stroke));
        EXPECT_EQ(p().colorCost, std::min(100.0f, 60.0f * stroke));
    }
    EXPECT_NE(colour().getPixel(0, p().currentPix + 40), kClear);
    EXPECT_EQ(p().EstimatedCost(), 100.0f);
    // Giving a value replaces the costs from the strokes and does not add to them: the 100 is
    // gone, and 30 reads back as 60.
    p().EstimatedCost(30.0f);
    EXPECT_EQ(p().EstimatedCost(), 60.0f);
}

// A stroke that paints can be undone, however soon its press came: straight
// after the painter started, or right after the last stroke (a phone's finger
// has no hover to run the brush's timer on before it presses). Undoing it
// leaves the layer as it was before the stroke.
TEST_F(PainterTest, EveryStrokeThatPaintsTakesOneUndoStepHoweverSoonItsPressCame) {
    ui::Image& undoImage = w.h.runtime().createObject("Undo").addComponent<ui::Image>();
    p().replayImage = &undoImage;
    PotteryColorInfo red;
    red.color = Color{1, 0, 0, 1};
    w.touch().SetColor(red);
    const Vec3 onPot{0.0f, w.heightOf(0.3f), 0.0f};
    auto stroke = [&] {
        w.press(onPot);
        w.h.frame();
        for (int i = 1; i <= 8; ++i) {
            w.move(onPot + Vec3{0.0f, 0.001f * i, 0.0f});
            w.h.frame();
        }
        w.release();
        w.h.frame();  // the next press follows at once
    };
    const int row = [&] {
        stroke();  // pressed in the painter's second frame
        return p().currentPix + 40;
    }();
    ASSERT_NE(colour().getPixel(0, row), kClear) << "the stroke painted";
    EXPECT_EQ(p().undoSteps.size(), 1u);
    EXPECT_EQ(undoImage.color, Color::white());
    const Color32 afterFirst = colour().getPixel(0, row);
    stroke();
    EXPECT_NE(colour().getPixel(0, row), afterFirst) << "the second stroke painted";
    EXPECT_EQ(p().undoSteps.size(), 2u) << "one step per stroke";
    p().Undo();
    w.h.frame();
    EXPECT_EQ(colour().getPixel(0, row), afterFirst);
    p().Undo();
    w.h.frame();
    EXPECT_EQ(colour().getPixel(0, row), kClear);
    EXPECT_EQ(undoImage.color, (Color{0.5f, 0.5f, 0.5f, 1.0f}));
}

TEST_F(PainterTest, TenStepsKeepNineAndUndoingThemAllTurnsTheButtonGrey) {
    ui::Image& undoImage = w.h.runtime().createObject("Undo").addComponent<ui::Image>();
    p().replayImage = &undoImage;
    // The parts go 0, 1, 2, 3 and round again. The tenth step pushes out the first, part 0, so the
    // oldest one kept is part 1.
    for (int i = 0; i < 10; ++i) p().AddMeshUndo(i % 4);
    EXPECT_EQ(p().undoSteps.size(), 9u);
    EXPECT_EQ(p().undoSteps.front().meshId, 1) << "the oldest went";
    for (int left = 9; left >= 1; --left) {
        EXPECT_EQ(undoImage.color, Color::white()) << left << " left";
        p().Undo();
        w.h.frame();
        EXPECT_EQ(p().undoSteps.size(), static_cast<size_t>(left - 1));
    }
    EXPECT_EQ(undoImage.color, (Color{0.5f, 0.5f, 0.5f, 1.0f}));
    p().Undo();  // nothing left: nothing happens
    w.h.frame();
    EXPECT_EQ(w.touch().partID, 1) << "the oldest step kept went back to part 1";
}

TEST_F(PainterTest, UndoRestoresLayersAndCostsFreesWhatItReplacesAndCountsForPacing) {
    // The stored count starts at 1 so that the undo shows as 2 at the end.
    PreferenceStore::shared().setInt(AppManager::kInterstitialOffsetKey, 1);
    w.rig.app->remoteSettingsInterstitialInOffset = 6;
    p().tintingColor = Color{0, 1, 0, 1};
    // The cost is set before the stroke, so it is saved with the step and must come back with the
    // layer.
    p().colorCost = 7.0f;
    p().startSequence(p().SetColor(0, true));
    w.h.frame();
    ASSERT_NE(colour().getPixel(0, 0), kClear);
    // A Handle watches the texture without owning it and turns null when the texture is freed.
    // That is how the test can see that the layer is gone.
    const Handle<Texture> painted(p().coloring.get());
    // Kept only to compare addresses: undo must move the snapshot itself into place and not make a
    // copy of it.
    const Texture* snapshot = p().undoSteps.back().texture.get();
    p().Undo();
    EXPECT_EQ(p().coloring.get(), snapshot) << "the snapshot is the layer now";
    EXPECT_EQ(p().toEdit->GetTexture("_ThirdTex"), snapshot);
    EXPECT_EQ(p().colorCost, 7.0f);
    EXPECT_EQ(colour().getPixel(0, 0), kClear);
    EXPECT_EQ(painted.get(), nullptr) << "the replaced layer is freed";
    EXPECT_EQ(p().undoSteps.size(), 1u) << "the step goes a frame later";
    w.h.frame();
    EXPECT_TRUE(p().undoSteps.empty());
    EXPECT_EQ(PreferenceStore::shared().getInt(AppManager::kInterstitialOffsetKey), 2);
}

TEST_F(PainterTest, TwoUndosInOneFrameUndoTwoSteps) {
    p().AddMeshUndo(1);
    p().AddMeshUndo(2);
    p().AddMeshUndo(3);
    p().Undo();
    p().Undo();
    // Undone steps leave the list a frame later, so the second call still finds step 3 there. It
    // has to pass over it and apply step 2.
    EXPECT_EQ(w.touch().partID, 2);
    w.h.frame();
    ASSERT_EQ(p().undoSteps.size(), 1u);
    EXPECT_EQ(p().undoSteps[0].meshId, 1);
    p().Undo();
    // The only step is already undone but still in the list, so testing for an empty list would
    // not be enough here.
    p().Undo();  // one step left: the second does nothing
    w.h.frame();
    EXPECT_EQ(w.touch().partID, 1);
    EXPECT_TRUE(p().undoSteps.empty());
}

TEST_F(PainterTest, UndoingAPartMarksItsButtonOnlyOnThePartsTab) {
    SceneObject& strip = w.h.runtime().createObject("Parts");
    for (int i = 0; i < 4; ++i) {
        SceneObject& button = strip.createChild("Part " + std::to_string(i));
        SceneObject& frame = button.createChild("Selected");
        frame.setActive(false);
        button.addComponent<ElementButton>().highlight = &frame;
    }
    auto& bar = w.h.runtime().createObject("Bar").addComponent<UIButtonSwitchHolder>();
    scenes::markUndonePart(p(), strip, bar);  // as the editor binds it, after the wheel
    const auto marked = [&](int i) { return strip.child(i)->child(0)->activeSelf(); };
    for (const int tab : {1, 2}) {
        bar.i = tab;
        p().AddMeshUndo(3);
        p().Undo();
        w.h.frame();
        EXPECT_EQ(w.touch().partID, 3);
        EXPECT_EQ(marked(3), tab == 2) << "tab " << tab;
        EXPECT_FALSE(marked(0));
    }
    // A step back to "no part" (-1) is refused by the wheel with a warning.
    p().AddMeshUndo(-1);
    p().Undo();
    w.h.frame();
    EXPECT_EQ(w.touch().partID, 3);
    EXPECT_TRUE(w.h.log().contains("Part -1 is not one of the wheel's"));
    EXPECT_FALSE(marked(3)) << "the highlight loop marks no button for -1";
}

TEST_F(PainterTest, WritesReadFromALayerThatWasReplacedMeanwhileAreDropped) {
    p().tintingColor = Color{1, 1, 0, 1};
    // Reset while the brush waits to write.
    p().startSequence(p().SetColor(0, false));
    // The brush has read its rows from the old layer. Writing them now would bring paint back onto
    // a layer that was just reset.
    p().ResetEdits();
    w.h.frame();
    EXPECT_EQ(colour().getPixel(0, 0), kClear);
    // Undo while a brush application waits: the restored layer stays as it was.
    p().startSequence(p().SetColor(DynamicTexture::kNoBand, true));
    p().startSequence(p().SetColor(0, false));
    // No frame has passed, so this works only because the brush records its step as soon as it
    // starts, unlike the stamp. The undo swaps the layer, and the waiting write no longer has its
    // target.
    p().Undo();
    w.h.frame();
    EXPECT_EQ(colour().getPixel(0, 0), kClear);
    // A stamp waiting on a layer that stays lands.
    auto s = stamp(128, 32);
    p().SetEditableTexture(Handle<Texture>(s.get()), "stripes");
    p().startSequence(p().CreatePic(0, false));
    w.h.frame();
    EXPECT_NE(pattern().getPixel(5, 5), kClear);
}

TEST_F(PainterTest, LoadedLayersOfAnotherSizeAreResizedToThePaintersOwn) {
    Texture small(256, 50);
    small.fill(Color32{9, 9, 9, 255});
    // Marks the top left corner. Enlarged to 512 x 301 the pixel covers two columns and about six
    // rows, so (1, 300) must show its exact colour, neither blended nor upside down.
    small.setPixel(0, 49, Color32{200, 0, 0, 255});
    const Bytes png = png::encode(small.toImage()).value();
    // The pattern is a sound picture of the wrong size and the colour layer is no picture at all.
    // Each is handled by itself, and both layers end at the painter's own size.
    p().LoadTextures(png, Bytes{1, 2, 3});
    EXPECT_TRUE(w.h.log().contains("is 256 x 50; the painter works on 512 x 301"));
    EXPECT_TRUE(w.h.log().contains("colour layer is not a PNG picture"));
    EXPECT_EQ(pattern().width(), 512);
    EXPECT_EQ(pattern().height(), 301);
    EXPECT_EQ(pattern().getPixel(1, 300), (Color32{200, 0, 0, 255})) << "the top row stays on top";
    EXPECT_EQ(colour().height(), 301);
    // The brush and the stamp work on them within bounds.
    p().startSequence(p().SetColor(250, false));
    auto s = stamp(128, 64);
    p().SetEditableTexture(Handle<Texture>(s.get()), "stripes");
    // The stamp would reach from row 270 to row 333. It is cut at the top, so row 300 shows stamp
    // row 30.
    p().startSequence(p().CreatePic(270, false));
    w.h.frames(2);
    EXPECT_EQ(pattern().getPixel(5, 300).g, 30);
}

TEST_F(PainterTest, InitStartsAfreshAndRunsAFrameLater) {
    ui::Image& undoImage = w.h.runtime().createObject("Undo").addComponent<ui::Image>();
    p().replayImage = &undoImage;
    p().AddMeshUndo(2);
    // Switched off first, so the test can see that Init itself brings the painter back, and does
    // so only with the next frame.
    p().setEnabled(false);
    p().Init(35.0f);
    EXPECT_EQ(undoImage.color, (Color{0.5f, 0.5f, 0.5f, 1.0f}));
    EXPECT_TRUE(p().undoSteps.empty());
    EXPECT_EQ(p().highlightOverlay()->GetBlendShapeWeight(0), 35.0f);
    EXPECT_FALSE(p().enabled());
    w.h.frame();
    EXPECT_TRUE(p().enabled());
}

}  // namespace
}  // namespace clay
