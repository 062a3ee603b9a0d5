#!/usr/bin/env python3
"""scripts/check-layers.py passes on a copy of the tree and fails, naming file:line, on an
include planted into the copy from a lower layer into a higher one, on a project header in angle
brackets, on an include by macro, on an include against the order of the engine's modules and on
an internal engine header included from another module."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
SCRIPT = os.path.join(ROOT, "scripts", "check-layers.py")
FOLDERS = ["engine", "core", "content", "places", "pets", "collection", "painting", "care", "photo",
           "hub", "props", "runner", "tests", "bench", "fuzz"]


def run(root):
    result = subprocess.run([sys.executable, SCRIPT, "--root", root], capture_output=True, text=True)
    return result.returncode, result.stdout


class CheckLayersTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.mkdtemp(prefix="petapp_layers_")
        for folder in FOLDERS:
            source = os.path.join(ROOT, folder)
            if os.path.isdir(source):
                shutil.copytree(source, os.path.join(cls.tmp, folder),
                                ignore=shutil.ignore_patterns("results", "corpus", "*.csv", "*.txt", "*.json"))

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.tmp, ignore_errors=True)

    def plant(self, path, include):
        """Appends the include to a file of the copy; returns its line and undoes it at the end.
        An include that starts with "#" is planted as it stands, else as a quoted path."""
        line = include if include.startswith("#") else f'#include "{include}"'
        full = os.path.join(self.tmp, path)
        if not os.path.exists(full):
            os.makedirs(os.path.dirname(full), exist_ok=True)
            self.addCleanup(os.remove, full)
            self.write(full, line + "\n")
            return 1
        with open(full, encoding="utf-8") as f:
            text = f.read()
        self.addCleanup(self.write, full, text)
        self.write(full, text + line + "\n")
        return text.count("\n") + 1

    def assert_fails_at_its_line(self, cases):
        for path, include in cases:
            with self.subTest(path=path, include=include):
                line = self.plant(path, include)
                code, out = run(self.tmp)
                self.doCleanups()
                self.assertEqual(code, 1, out)
                self.assertIn(f"{path}:{line}:", out)
                self.assertEqual(len(out.strip().splitlines()), 1, out)

    def assert_passes(self, cases):
        for path, include in cases:
            with self.subTest(path=path, include=include):
                self.plant(path, include)
                code, out = run(self.tmp)
                self.doCleanups()
                self.assertEqual(code, 0, out)

    @staticmethod
    def write(path, text):
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)

    def test_tree_passes(self):
        code, out = run(self.tmp)
        self.assertEqual(code, 0, out)

    def test_include_into_a_higher_layer_fails_at_its_line(self):
        cases = [
            ("content/saves/SaveManager.h", "places/dialogs/DialogManager.h"),   # content -> places
            ("core/util/Utils.cpp", "core/startup/EntryPoint.h"),                # core -> start-up
            ("places/dialogs/DialogManager.cpp", "hub/landing/Landing_Ctrl.h"),  # places -> hub
            ("engine/core/Engine.cpp", "core/signals/Signal.h"),                 # engine -> core
            ("engine/math/Vector2.cpp", "engine/core/Transform.h"),              # engine base -> engine
            ("core/startup/EntryPoint.cpp", "runner/Runner.h"),                  # start-up -> runner
            ("tests/core/util/UtilsTest.cpp", "content/saves/Data.h"),           # core test -> content
            ("core/util/Utils.cpp", "tests/core/StartupTestKit.h"),              # code -> test kit
            ("core/util/Utils.cpp", "Utils.h"),                                  # not from the root
        ]
        self.assert_fails_at_its_line(cases)

    def test_include_of_a_lower_layer_passes(self):
        self.assert_passes([("hub/landing/LandingPets.cpp", "content/saves/SaveManager.h"),
                            ("core/startup/EntryPoint.cpp", "props/CaveRace/ResultsScreen.h"),
                            ("tests/runner/RunnerTest.cpp", "tests/content/SaveTestKit.h")])

    def test_project_header_in_angle_brackets_fails_at_its_line(self):
        self.assert_fails_at_its_line([
            ("content/saves/SaveManager.h", "#include <places/framework/LocationManager.h>"),  # upward
            ("places/dialogs/DialogManager.cpp", "#include <content/saves/SaveManager.h>"),    # downward too
            ("tests/core/util/UtilsTest.cpp", "#include <tests/core/StartupTestKit.h>"),
        ])
        self.assert_passes([("content/saves/SaveManager.cpp", "#include <nlohmann/json.hpp>"),
                            ("engine/render/Font.cpp", "#include <freetype/freetype.h>")])

    def test_include_by_macro_fails_at_its_line(self):
        self.assert_fails_at_its_line([
            ("core/util/Utils.cpp", "#include SOME_HEADER"),
            ("engine/render/Font.cpp", "#include FT_FREETYPE_H"),
            ("content/saves/SaveManager.cpp", "#  include\tPATH(content/saves/Data.h)"),
        ])

    def test_include_against_the_engine_module_order_fails_at_its_line(self):
        self.assert_fails_at_its_line([
            ("engine/core/Transform.cpp", "engine/platform/Files.h"),     # core -> platform
            ("engine/core/Engine.cpp", "engine/render/Camera.h"),         # its known includes are platform and input only
            ("engine/platform/Files.cpp", "engine/render/Texture2D.h"),   # platform -> render
            ("engine/render/Camera.cpp", "engine/ui/Canvas.h"),           # render -> ui
            ("engine/ui/Canvas.cpp", "engine/physics/Physics.h"),         # ui -> physics
            ("engine/holograms/Hologram.cpp", "engine/core/Log.h"),       # a module with no place
        ])
        self.assert_passes([
            ("engine/ui/Canvas.cpp", "engine/assets/ContentCatalog.h"),   # same group
            ("engine/audio/AudioSource.cpp", "engine/effects/ParticleSystem.h"),
            ("engine/barcode/BarcodeReader.cpp", "engine/ui/Canvas.h"),   # lower group
            ("engine/console/CommandTable.cpp", "engine/math/Vector2.h"),
            ("engine/input/Input.cpp", "engine/platform/Files.h"),
            ("tests/engine/render/CameraTest.cpp", "engine/ui/Canvas.h"),  # tests use any module
        ])

    def test_internal_header_from_another_module_fails_at_its_line(self):
        self.assert_fails_at_its_line([
            ("engine/render/Camera.cpp", "engine/core/EngineState.h"),
            ("engine/audio/AudioSource.cpp", "engine/effects/EffectsWorld.h"),  # same group
            ("content/saves/SaveManager.cpp", "engine/core/StageTable.h"),
            ("tests/engine/render/CameraTest.cpp", "engine/physics/PhysicsWorld.h"),
            ("tests/content/saves/SaveSetTest.cpp", "engine/animation/AnimationSystem.h"),
        ])
        self.assert_passes([
            ("engine/core/Scene.cpp", "engine/core/EngineState.h"),
            ("tests/engine/physics/QueryTest.cpp", "engine/physics/PhysicsWorld.h"),
            ("tests/engine/core/WorldTest.cpp", "engine/core/StageTable.h"),
        ])


if __name__ == "__main__":
    unittest.main(verbosity=2)
