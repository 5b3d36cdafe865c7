#!/usr/bin/env python3
"""The layer check on small trees: a clean tree passes; a planted climbing
include, a ring of folders, a platform folder reaching into the game or past
its library's links, a scenes sub-layer reaching up, and a folder in no layer
each fail with a message that names them."""

import os
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPT = os.path.join(HERE, "..", "..", "tools", "check_layers.py")

CMAKE = """
clayspin_module(platform_core     src/platform/core     glm::glm)
clayspin_module(platform_render   src/platform/render   platform_core)
# clayspin_module(platform_ui src/platform/ui platform_render) is not this one:
clayspin_module(platform_ui       src/platform/ui       platform_render
                                                        PkgConfig::SDL2)
clayspin_module(game_economy src/economy platform)
clayspin_module(game_paint   src/paint   game_economy)
target_link_libraries(game_scenes PUBLIC game_paint)
"""

# A tree that keeps every rule: each file and what it includes.
CLEAN = {
    "platform/core/log.h": [],
    "platform/render/mesh.h": ["platform/core/log.h"],
    "platform/ui/canvas.h": ["platform/render/mesh.h", "platform/core/log.h", "build_info.h"],
    "catalogue/items.h": ["platform/ui/canvas.h"],
    "economy/prices.h": ["catalogue/items.h"],
    "paint/painter.h": ["economy/prices.h"],
    "wheel/wheel.cpp": ["paint/painter.h", "wheel/wheel.h"],
    "wheel/wheel.h": ["<vector>"],
    "ui/editor.h": ["wheel/wheel.h"],
    "app/flow.cpp": ["ui/editor.h", "paint/painter.h"],
    "scenes/main_game/game.cpp": ["app/flow.h", "scenes/main_game/game.h"],
    "scenes/main_game/game.h": [],
    "app/flow.h": [],
    "main.cpp": ["scenes/main_game/game.h"],
}


def write_tree(root, files):
    with open(os.path.join(root, "CMakeLists.txt"), "w", encoding="utf-8") as f:
        f.write(CMAKE)
    for rel, includes in files.items():
        path = os.path.join(root, "src", rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write("// %s\n#pragma once\n" % rel)
            for include in includes:
                if include.startswith("<"):
                    f.write("#include %s\n" % include)
                else:
                    f.write('#include "%s"\n' % include)


def run_check(files, cmake_more=""):
    with tempfile.TemporaryDirectory() as root:
        write_tree(root, files)
        with open(os.path.join(root, "CMakeLists.txt"), "a", encoding="utf-8") as f:
            f.write(cmake_more)
        done = subprocess.run([sys.executable, SCRIPT, "--root", root],
                              capture_output=True, text=True, check=False)
        return done.returncode, done.stderr


def with_changes(changes):
    files = {rel: list(includes) for rel, includes in CLEAN.items()}
    for rel, includes in changes.items():
        files.setdefault(rel, []).extend(includes)
    return files


class CheckLayersTest(unittest.TestCase):
    def test_a_tree_that_keeps_the_layers_passes(self):
        code, errors = run_check(CLEAN)
        self.assertEqual(code, 0, errors)

    def test_each_broken_rule_fails_and_is_named(self):
        cases = [
            ("a climbing include",
             {"economy/prices.h": ["ui/editor.h"]},
             ['src/economy/prices.h:4: includes "ui/editor.h": economy may not include ui',
              "ui is above economy"]),
            ("a ring of folders",
             {"paint/painter.h": ["wheel/wheel.h"]},
             ["paint may not include wheel",
              "the folders paint, wheel include each other",
              "wheel -> paint (src/wheel/wheel.cpp:3)"]),
            ("an include beside the file that climbs",
             {"catalogue/items.h": ["../app/flow.h"]},
             ['includes "../app/flow.h": catalogue may not include app']),
            ("the platform reaching into the game",
             {"platform/render/mesh.h": ["paint/painter.h"]},
             ["platform/render may not include paint",
              "the platform includes no game folder"]),
            ("a platform folder past its library's links",
             {"platform/render/mesh.h": ["platform/ui/canvas.h"]},
             ["platform/render may not include platform/ui",
              "platform_render does not link platform_ui"]),
            ("a platform folder without a library",
             {"platform/extra/x.h": []},
             ["src/platform/extra is in no layer"]),
            ("a folder in no layer",
             {"gadgets/tool.h": [], "app/flow.h": ["gadgets/tool.h"]},
             ["src/gadgets is in no layer"]),
        ]
        for name, changes, expected in cases:
            with self.subTest(name):
                code, errors = run_check(with_changes(changes))
                self.assertEqual(code, 1, errors)
                for fragment in expected:
                    self.assertIn(fragment, errors)

    def test_a_game_library_that_links_a_layer_above_fails(self):
        for cmake in ["clayspin_module(game_economy src/economy game_paint)\n",
                      "target_link_libraries(game_wheel PRIVATE game_wheel game_app)\n"]:
            with self.subTest(cmake):
                code, errors = run_check(CLEAN, cmake)
                self.assertEqual(code, 1, errors)
                self.assertIn("CMakeLists.txt: game_", errors)
                self.assertIn("which is not below", errors)

    def test_scenes_sub_layers_are_ordered_once_they_exist(self):
        scenes = {
            "scenes/kit/widgets.h": ["ui/editor.h"],
            "scenes/game/game.h": ["scenes/kit/widgets.h"],
            "scenes/game/game.cpp": ["scenes/game/game.h"],
            "scenes/sandboxes/wheel/wheel.cpp": ["scenes/game/game.h", "scenes/kit/widgets.h",
                                                 "scenes/sandboxes/wheel/wheel.h",
                                                 "scenes/sandboxes/shared.h"],
            "scenes/sandboxes/wheel/wheel.h": [],
            "scenes/sandboxes/editor/editor.cpp": ["scenes/sandboxes/shared.h"],
            "scenes/sandboxes/shared.h": [],
            "scenes/empty_scene.cpp": ["scenes/sandboxes/wheel/wheel.h"],
        }
        code, errors = run_check(with_changes(scenes))
        self.assertEqual(code, 0, errors)
        cases = [
            ("the kit reaching into the game",
             {"scenes/kit/widgets.h": ["scenes/game/game.h"]},
             ["scenes/kit may not include scenes/game (scenes/game is above scenes/kit)"]),
            ("the game reaching into a sandbox",
             {"scenes/game/game.cpp": ["scenes/sandboxes/wheel/wheel.h"]},
             ["scenes/game may not include scenes/sandboxes"]),
            ("a sandbox including what the game does not export",
             {"scenes/sandboxes/wheel/wheel.cpp": ["scenes/game/game.cpp"]},
             ["scenes/game does not export game.cpp"]),
            ("a sandbox reaching into another",
             {"scenes/sandboxes/editor/editor.cpp": ["scenes/sandboxes/wheel/wheel.h"]},
             ["src/scenes/sandboxes/editor/editor.cpp:4: includes "
              '"scenes/sandboxes/wheel/wheel.h": scenes/sandboxes may not include '
              "scenes/sandboxes (a folder of scenes/sandboxes includes no other folder of it)"]),
        ]
        for name, changes, expected in cases:
            with self.subTest(name):
                files = with_changes(scenes)
                for rel, includes in changes.items():
                    files[rel] = files[rel] + includes
                code, errors = run_check(files)
                self.assertEqual(code, 1, errors)
                for fragment in expected:
                    self.assertIn(fragment, errors)


if __name__ == "__main__":
    unittest.main()
