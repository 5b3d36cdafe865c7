// Contact sheets of the authored content, for looking at it as a player would:
//   build/content_sheets shots/
// writes patterns.png, colors.png and the other sheets into the folder.
#include <cairo.h>

#include <cstdio>
#include <string>
#include <vector>

#include "content/backdrop_textures.h"
#include "content/bidder_pictures.h"
#include "content/cairo_picture.h"
#include "content/clay_textures.h"
#include "content/glaze_colors.h"
#include "content/interface_icons.h"
#include "content/interface_sprites.h"
#include "content/palette.h"
#include "content/part_icons.h"
#include "content/pattern_textures.h"
#include "content/preset_shapes.h"
#include "content/stage_textures.h"
#include "platform/codec/png.h"
#include "platform/render/camera.h"
#include "platform/render/lathe.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/offscreen.h"
#include "platform/runtime/runtime.h"
#include "platform/store/files.h"

using namespace clay;
using namespace clay::content;

namespace {

// Copies the texture into a Cairo surface of its own and paints that with its top-left corner at
// (x, y), scaled by scale. The pixels are read as red, green, blue and an optional alpha, so the
// image needs at least three channels.
void paintTexture(cairo_t* cr, const Texture& t, double x, double y, double scale) {
    const Image image = t.toImage();
    CairoPicture pic(image.width, image.height);
    unsigned char* data = cairo_image_surface_get_data(pic.surface());
    // Cairo chooses the stride in bytes and may pad a row, so rows are found through it and not by
    // width times four.
    const int stride = cairo_image_surface_get_stride(pic.surface());
    for (int row = 0; row < image.height; ++row)
        for (int col = 0; col < image.width; ++col) {
            const std::uint8_t* p = image.row(row) + col * image.channels;
            // An image without an alpha channel counts as fully opaque.
            const unsigned a = image.channels == 4 ? p[3] : 255;
            // The row offset is added in bytes and the column in whole 32-bit pixels, so the cast
            // has to sit between them. Cairo's ARGB32 wants colour premultiplied by alpha: red 200
            // at alpha 128 is stored as 200 * 128 / 255 = 100.
            auto* d = reinterpret_cast<std::uint32_t*>(data + row * stride) + col;
            *d = (a << 24) | ((p[0] * a / 255) << 16) | ((p[1] * a / 255) << 8) | (p[2] * a / 255);
        }
    // The pixels were written behind Cairo's back; it must be told before the surface is used as a
    // source, or it may paint stale contents.
    cairo_surface_mark_dirty(pic.surface());
    // Save and restore keep the translation and scale from leaking into whatever the caller draws
    // next.
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, pic.surface(), 0, 0);
    // The filter belongs to the current source pattern, so it can only be set after the source
    // surface; setting another source would drop it.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
    cairo_paint(cr);
    cairo_restore(cr);
}

// Here y is the baseline of the text, not its top, so the letters rise above it. The call leaves
// the context's colour on charcoal; callers set their own colour before the next fill.
void label(cairo_t* cr, double x, double y, const std::string& text, double size = 18) {
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    setColor(cr, palette::charcoal);
    cairo_move_to(cr, x, y);
    cairo_show_text(cr, text.c_str());
}

// Shared ending of the sheets drawn with Cairo. An encoding failure is reported and returns, so
// the remaining sheets are still made.
void save(const CairoPicture& pic, const std::string& path) {
    auto bytes = png::encode(pic.toImage());
    if (!bytes) {
        std::fprintf(stderr, "cannot encode %s\n", path.c_str());
        return;
    }
    if (!files::writeAtomic(path, *bytes)) std::fprintf(stderr, "cannot write %s\n", path.c_str());
    std::printf("%s\n", path.c_str());
}

// Writes one picture per category, with a fixed slot 330 pixels high for each texture.
void patternsSheet(const std::string& dir) {
    auto categories = makePatternCategories();
    const double scale = 2;
    for (auto& c : categories) {
        const int rows = static_cast<int>(c.textures.size());
        // Three textures give a height of 20 + 3 * 330 = 1010.
        CairoPicture pic(1100, 20 + rows * 330);
        setColor(pic.cr(), palette::cream);
        cairo_paint(pic.cr());
        double y = 30;
        for (auto& t : c.textures) {
            label(pic.cr(), 20, y,
                  c.categoryName + " / " + t->name + "  " + std::to_string(t->width()) + " x " +
                      std::to_string(t->height()));
            // The stamp alone at twice its size, then laid across a 512 layer on fired
            // clay and on a celadon ring.
            paintTexture(pic.cr(), *t, 20, y + 10, scale);
            // The bands start 10 pixels below the doubled stamp. A stamp 96 high fills y + 10 to y
            // + 202, its bands y + 212 to y + 308, still clear of the next label, whose baseline
            // is at y + 330. Much taller stamps need a larger slot here and in the picture's
            // height.
            const double ly = y + 20 + t->height() * scale;
            for (int ground = 0; ground < 2; ++ground) {
                // The two grounds start at x 20 and 560, so the second ends at 1072 within the
                // 1100 of the sheet.
                const double gx = 20 + ground * 540;
                setColor(pic.cr(), ground == 0 ? rgb(0xB76E4C) : rgb(0x9DBFA4));
                cairo_rectangle(pic.cr(), gx, ly, 512, t->height());
                cairo_fill(pic.cr());
                // Integer division lays only whole copies: a width of 100 gives five and leaves 12
                // pixels of bare ground, and a width above 512 gives none. The width must not be
                // zero.
                for (int k = 0; k < 512 / t->width(); ++k)
                    paintTexture(pic.cr(), *t, gx + k * t->width(), ly, 1);
            }
            y += 330;
        }
        // The category name becomes part of the file name, so names must be distinct, or a later
        // category replaces an earlier one's sheet.
        save(pic, dir + "/patterns_" + c.categoryName + ".png");
    }
}

void colorsSheet(const std::string& dir) {
    auto colors = makeColors();
    // Adding 3 before dividing by 4 rounds the row count up: 10 colours take 3 rows and a height
    // of 460.
    CairoPicture pic(1000, 140 * ((static_cast<int>(colors.size()) + 3) / 4) + 40);
    setColor(pic.cr(), palette::cream);
    cairo_paint(pic.cr());
    for (size_t i = 0; i < colors.size(); ++i) {
        // The division i / 4 is done in integers before the multiplication, which gives the row.
        // Index 6 lands in column 2 of row 1, at (510, 160).
        const double x = 20 + (i % 4) * 245.0, y = 20 + (i / 4) * 140.0;
        setColor(pic.cr(), colors[i].color);
        roundedRectangle(pic.cr(), x, y, 225, 90, 20);
        cairo_fill(pic.cr());
        // The number is the colour's index in the list from makeColors, so a swatch can be traced
        // back to its entry.
        label(pic.cr(), x, y + 115, std::to_string(i) + " " + colors[i].name, 16);
    }
    save(pic, dir + "/colors.png");
}

void backdropsSheet(const std::string& dir) {
    auto categories = makeBackgroundCategories();
    for (auto& c : categories) {
        const int n = static_cast<int>(c.textures.size());
        // The sheet grows sideways, 540 pixels for each backdrop: three of them make it 1660 wide.
        CairoPicture pic(40 + n * 540, 600);
        setColor(pic.cr(), palette::cream);
        cairo_paint(pic.cr());
        for (int i = 0; i < n; ++i) {
            const Texture& t = *c.textures[static_cast<size_t>(i)];
            label(pic.cr(), 20 + i * 540, 30,
                  c.categoryName + " / " + t.name + "  " + std::to_string(t.width()) + " x " +
                      std::to_string(t.height()));
            // Every backdrop is brought to a width of 512 whatever its own size; a 1024 wide one
            // is painted at 0.5. The 512.0 keeps the division out of integers, and a square
            // backdrop ends at y 562 of 600.
            paintTexture(pic.cr(), t, 20 + i * 540, 50, 512.0 / t.width());
            // Where a portrait photograph with the pot in the middle would look.
            setColor(pic.cr(), palette::charcoal, 0.6f);
            cairo_set_line_width(pic.cr(), 2);
            // The 288 x 432 frame has the proportions 2:3 and is centred in the 512 square:
            // margins of 112 on the left and right, 40 above and below.
            cairo_rectangle(pic.cr(), 20 + i * 540 + 112, 50 + 40, 288, 432);
            cairo_stroke(pic.cr());
        }
        save(pic, dir + "/backdrops_" + c.categoryName + ".png");
    }
}

// Goes through a temporary texture so that images and textures share one painting path. The
// temporary lasts until the call ends, which is enough because paintTexture works on its own copy
// of the pixels.
void paintImage(cairo_t* cr, const Image& image, double x, double y, double scale) {
    paintTexture(cr, *toTexture(image, ""), x, y, scale);
}

void iconsSheet(const std::string& dir) {
    const int columns = 8;
    // Rounds up, so a last row that is only partly filled still gets its space. The sheet holds
    // this many rows twice, once for each ink.
    const int rows = (kIconKindCount + columns - 1) / columns;
    CairoPicture pic(40 + columns * 190, 40 + rows * 2 * 200);
    setColor(pic.cr(), palette::cream);
    cairo_paint(pic.cr());
    for (int ink = 0; ink < 2; ++ink)
        for (int i = 0; i < kIconKindCount; ++i) {
            // The second ink's block starts below all rows of the first. With 3 rows, icon 10 in
            // the second ink falls in column 2 of row 3 + 1 = 4, at (400, 820).
            const double x = 20 + (i % columns) * 190, y = 20 + (ink * rows + i / columns) * 200;
            // The cast relies on the icon kinds being numbered from 0 to kIconKindCount - 1
            // without gaps.
            const IconKind kind = static_cast<IconKind>(i);
            if (ink == 1) {
                setColor(pic.cr(), palette::terracotta);
                roundedRectangle(pic.cr(), x, y, 132, 132, 28);
                cairo_fill(pic.cr());
            } else {
                setColor(pic.cr(), palette::creamRaised);
                roundedRectangle(pic.cr(), x, y, 132, 132, 28);
                cairo_fill(pic.cr());
            }
            // Drawn at 144, shown at 72 in a 132 button.
            paintImage(pic.cr(),
                       makeIcon(kind, kIconPixels, ink ? IconInk::OnTerracotta : IconInk::OnCream),
                       x + 30, y + 30, 0.5);
            // The same icon drawn at 48 pixels and shown unscaled, to the right of the button. It
            // spans x + 140 to x + 188, just inside the 190 column step, and its lower edge meets
            // the button's at y + 132.
            paintImage(pic.cr(), makeIcon(kind, 48, ink ? IconInk::OnTerracotta : IconInk::OnCream),
                       x + 140, y + 84, 1);
            label(pic.cr(), x, y + 160, std::string(iconName(kind)), 15);
        }
    save(pic, dir + "/icons.png");
}

void claySheet(const std::string& dir) {
    ClayTextures clay = makeClayTextures();
    CairoPicture pic(1100, 1160);
    setColor(pic.cr(), palette::cream);
    cairo_paint(pic.cr());
    // These are borrowed pointers; clay owns the textures and has to stay alive while they are
    // painted.
    const Texture* textures[] = {clay.unFiredTexture.get(), clay.unFiredN.get(),
                                 clay.firedTexture.get(), clay.normalMapFired.get()};
    for (int i = 0; i < 4; ++i) {
        const double x = 20 + (i % 2) * 540, y = 40 + (i / 2) * 560;
        label(pic.cr(), x, y - 10,
              textures[i]->name + "  " + std::to_string(textures[i]->width()) + " x " +
                  std::to_string(textures[i]->height()));
        // Two copies side by side show the seam; raw clay twice up as the pot lays it.
        for (int k = 0; k < 2; ++k) {
            // At half size a 512 wide texture covers 256 pixels, exactly the step between the
            // copies, so they touch without a gap.
            paintTexture(pic.cr(), *textures[i], x + k * 256, y, 0.5);
            // A texture 256 high covers only 128 pixels at half size; the second copy fills the
            // lower half of the 256 square.
            if (textures[i]->height() < 512)
                paintTexture(pic.cr(), *textures[i], x + k * 256, y + 128, 0.5);
        }
    }
    save(pic, dir + "/clay.png");
}

// Raw and fired clay on two lit pots, as the wheel shows them.
void clayPotsSheet(const std::string& dir) {
    // Declared before the runtime and so destroyed after it: the materials below are given plain
    // pointers to these textures.
    ClayTextures clay = makeClayTextures();
    Runtime rt;
    auto& cameraObject = rt.createObject("Camera");
    cameraObject.transform().setPosition({0.0f, 1.0f, -5.0f});
    cameraObject.transform().lookAt({0.0f, 0.7f, 0.0f});
    auto& camera = cameraObject.addComponent<Camera>();
    camera.fieldOfView = 35.0f;
    camera.backgroundColor = palette::sand;
    auto& sun = rt.createObject("Sun");
    sun.transform().setEulerAngles({35.0f, 40.0f, 0.0f});
    sun.addComponent<Light>().intensity = 1.0f;
    auto& fill = rt.createObject("Fill");
    fill.transform().setEulerAngles({10.0f, -60.0f, 0.0f});
    fill.addComponent<Light>().intensity = 0.35f;
    // Points are radius and height, from the centre of the base up the wall to the lip. The
    // greatest height, 1.55, is repeated in the buildLathe call and has to change with it.
    const std::vector<Vec2> profile = {{0.0f, 0.0f},  {0.5f, 0.0f},  {0.62f, 0.3f}, {0.66f, 0.7f},
                                       {0.5f, 1.15f}, {0.34f, 1.4f}, {0.4f, 1.55f}, {0.36f, 1.55f}};
    for (int i = 0; i < 2; ++i) {
        auto& pot = rt.createObject(i ? "Fired" : "Raw");
        pot.transform().setPosition({i ? 0.8f : -0.8f, 0.0f, 0.0f});
        auto material = std::make_shared<Material>(Shader::Lit, "clay");
        material->SetTexture("_MainTex", i ? clay.firedTexture.get() : clay.unFiredTexture.get());
        material->SetTexture("_BumpMap", i ? clay.normalMapFired.get() : clay.unFiredN.get());
        // The colour and normal maps get the same tiling, so that the relief stays in step with
        // the colour. Raw clay repeats twice up the pot, fired clay once.
        const Vec2 tiling = i ? Vec2{1.0f, 1.0f} : Vec2{1.0f, 2.0f};
        material->SetTextureScale("_MainTex", tiling);
        material->SetTextureScale("_BumpMap", tiling);
        material->SetFloat("_Glossiness", i ? 0.2f : 0.5f);
        material->SetFloat("_Metallic", i ? 0.4f : 0.0f);
        auto& renderer = pot.addComponent<MeshRenderer>();
        renderer.mesh = buildLathe(profile, {96, LatheV::ByHeight, 0.0f, 1.55f});
        renderer.material = material;
    }
    rt.frame(0.02f);
    // Rendering can yield no frame; then this sheet is left out with a message and the others go
    // on.
    auto frame = renderOffscreen(rt, 900, 700);
    if (!frame) {
        std::fprintf(stderr, "no offscreen renderer for clay_pots.png\n");
        return;
    }
    auto bytes = png::encode(*frame);
    // The first test guards the dereference: when encoding fails, nothing is written.
    if (bytes && files::writeAtomic(dir + "/clay_pots.png", *bytes))
        std::printf("%s\n", (dir + "/clay_pots.png").c_str());
}

// Each pattern category stamped in bands up a fired pot, as the painter lays them:
// copies side by side across a 512 x 301 layer, rows bottom to top.
void patternPotsSheet(const std::string& dir) {
    ClayTextures clay = makeClayTextures();
    auto categories = makePatternCategories();
    Runtime rt;
    auto& cameraObject = rt.createObject("Camera");
    cameraObject.transform().setPosition({0.0f, 0.8f, -6.2f});
    cameraObject.transform().lookAt({0.0f, 0.75f, 0.0f});
    auto& camera = cameraObject.addComponent<Camera>();
    camera.fieldOfView = 35.0f;
    camera.backgroundColor = palette::sand;
    auto& sun = rt.createObject("Sun");
    sun.transform().setEulerAngles({30.0f, 30.0f, 0.0f});
    sun.addComponent<Light>().intensity = 1.0f;
    auto& fill = rt.createObject("Fill");
    fill.transform().setEulerAngles({10.0f, -60.0f, 0.0f});
    fill.addComponent<Light>().intensity = 0.4f;
    const std::vector<Vec2> profile = {{0.0f, 0.0f}, {0.42f, 0.0f}, {0.55f, 0.3f}, {0.6f, 0.7f},
                                       {0.5f, 1.1f}, {0.4f, 1.35f}, {0.44f, 1.5f}, {0.4f, 1.5f}};
    // Owns the stamped layers until the frame is rendered, since each material holds only a plain
    // pointer to its layer. Moving a unique_ptr into the vector, even when the vector grows, does
    // not move the texture itself.
    std::vector<std::unique_ptr<Texture>> layers;
    for (size_t c = 0; c < categories.size(); ++c) {
        auto layer = std::make_unique<Texture>(512, 301);
        // Bands start 8 rows up and are 6 apart. Four stamps 64 high start at 8, 78, 148 and 218
        // and end at 282, inside the 301 rows; a fifth would not fit.
        int row = 8;
        for (const auto& t : categories[c].textures) {
            const auto stamp = t->getPixels();
            for (int copy = 0; copy < 512 / t->width(); ++copy)
                layer->setPixels(copy * t->width(), row, t->width(), t->height(), stamp);
            row += t->height() + 6;
        }
        layer->apply();
        auto& pot = rt.createObject(categories[c].categoryName);
        // Four categories stand at -1.95, -0.65, 0.65 and 1.95, centred before the camera. Another
        // number of them needs a new starting offset, and perhaps a camera further back.
        pot.transform().setPosition({-1.95f + 1.3f * static_cast<float>(c), 0.0f, 0.0f});
        pot.transform().setEulerAngles({0.0f, 200.0f, 0.0f});
        auto material = std::make_shared<Material>(Shader::Lit, "clay");
        material->SetTexture("_MainTex", clay.firedTexture.get());
        material->SetTexture("_BumpMap", clay.normalMapFired.get());
        material->SetTexture("_SecondaryTex", layer.get());
        material->SetFloat("_Glossiness", 0.2f);
        material->SetFloat("_Metallic", 0.4f);
        auto& renderer = pot.addComponent<MeshRenderer>();
        // The height range must match the profile, whose highest point is 1.5 here, not the 1.55
        // of the clay pots.
        renderer.mesh = buildLathe(profile, {96, LatheV::ByHeight, 0.0f, 1.5f});
        renderer.material = material;
        layers.push_back(std::move(layer));
    }
    rt.frame(0.02f);
    auto frame = renderOffscreen(rt, 1200, 700);
    if (!frame) return;
    auto bytes = png::encode(*frame);
    if (bytes && files::writeAtomic(dir + "/pattern_pots.png", *bytes))
        std::printf("%s\n", (dir + "/pattern_pots.png").c_str());
}

void shapesSheet(const std::string& dir) {
    auto shapes = makePresetShapes();
    // Rows of four shapes, 300 pixels each, with the strip of part icons below. Eight shapes give
    // 80 + 600 + 260 = 940.
    CairoPicture pic(40 + 4 * 270, 80 + ((static_cast<int>(shapes.size()) + 3) / 4) * 300 + 260);
    setColor(pic.cr(), palette::cream);
    cairo_paint(pic.cr());
    for (size_t i = 0; i < shapes.size(); ++i) {
        const double x = 20 + (i % 4) * 270, y = 20 + (i / 4) * 300;
        setColor(pic.cr(), palette::creamRaised);
        roundedRectangle(pic.cr(), x, y, 256, 256, 36);
        cairo_fill(pic.cr());
        paintImage(pic.cr(), makePresetIcon(shapes[i]), x, y, 1);
        // Keeps the first four characters of the number, which cuts and does not round: 1.299 is
        // shown as 1.29.
        label(pic.cr(), x, y + 280,
              shapes[i].name + "  h " + std::to_string(shapes[i].scale).substr(0, 4), 16);
    }
    // Uses the same rounded-up row count as the picture's height, so the two expressions must
    // change together. With eight shapes the parts start at y 640.
    const double py = 40 + ((static_cast<int>(shapes.size()) + 3) / 4) * 300;
    // Part icons stand in a single row, 200 apart, while the sheet's width comes from the four
    // shape columns; more parts may need a wider sheet.
    for (int id = 0; id < kPartCount; ++id) {
        const double x = 20 + id * 200;
        setColor(pic.cr(), palette::creamRaised);
        roundedRectangle(pic.cr(), x, py, kPartIconWidth, kPartIconHeight, 28);
        cairo_fill(pic.cr());
        paintImage(pic.cr(), makePartIcon(id), x, py, 1);
        label(pic.cr(), x, py + 190, std::to_string(id) + " " + partIconName(id), 14);
    }
    save(pic, dir + "/shapes_and_parts.png");
}

// The set pieces: the kiln's front (its mouth outlined as the mesh cuts it) and
// chamber wall, and the auction's bidders from both sides.
void setPiecesSheet(const std::string& dir) {
    const StageTextures stage = makeStageTextures();
    // The last term is room for three bidders with two sides each, 210 apart. They start at x 900
    // and end at 2160 of 2180, so a larger kBidderCount needs a larger factor here.
    CairoPicture pic(40 + 400 + 20 + 440 + 20 + 3 * 2 * 210, 640);
    setColor(pic.cr(), palette::cream);
    cairo_paint(pic.cr());
    label(pic.cr(), 20, 30, "KilnFront");
    paintTexture(pic.cr(), *stage.kilnFront, 20, 50, 400.0 / stage.kilnFront->width());
    label(pic.cr(), 440, 30, "KilnChamber");
    paintTexture(pic.cr(), *stage.kilnChamber, 440, 50, 1.0);
    for (int k = 0; k < kBidderCount; ++k)
        for (int side = 0; side < 2; ++side) {
            // Both sides of one bidder stand next to each other: bidder 1 from the right is at 900
            // + 3 * 210 = 1530.
            const double x = 900 + (k * 2 + side) * 210;
            label(pic.cr(), x, 30, "Bidder " + std::to_string(k) + (side ? " R" : " L"), 16);
            paintImage(pic.cr(), drawBidder(k, side == 1), x, 50, 0.5);
        }
    save(pic, dir + "/set_pieces.png");
}

void spritesSheet(const std::string& dir) {
    CairoPicture pic(900, 500);
    setColor(pic.cr(), rgb(0xD9C9B4));
    cairo_paint(pic.cr());
    const NineSlicePicture panel = makePanelPicture();
    paintImage(pic.cr(), panel.image, 20, 20, 1);
    const NineSlicePicture buttons[] = {
        makeButtonPicture(palette::terracotta), makeButtonPicture(palette::terracottaPressed),
        makeButtonPicture(palette::sand), makeButtonPicture(palette::creamRaised)};
    // Painted at their own size and not stretched, so the corners appear exactly as drawn. The
    // lefts are 260, 410, 560 and 710.
    for (int i = 0; i < 4; ++i) paintImage(pic.cr(), buttons[i].image, 260 + i * 150, 20, 1);
    label(pic.cr(), 20, 300,
          "panel border " + std::to_string(int(panel.border.x)) + "," +
              std::to_string(int(panel.border.y)) + " inset " + std::to_string(int(panel.inset.y)),
          16);
    save(pic, dir + "/sprites.png");
}

}  // namespace

// Takes the output folder as its optional first argument. Each sheet builds its own content and
// shares no state with the others, so one can be added, dropped or moved without touching the
// rest.
int main(int argc, char** argv) {
    const std::string dir = argc > 1 ? argv[1] : "shots";
    patternsSheet(dir);
    colorsSheet(dir);
    backdropsSheet(dir);
    iconsSheet(dir);
    claySheet(dir);
    clayPotsSheet(dir);
    patternPotsSheet(dir);
    shapesSheet(dir);
    spritesSheet(dir);
    setPiecesSheet(dir);
    return 0;
}
