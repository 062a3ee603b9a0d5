#!/usr/bin/env python3
"""scripts/check-layers.py passes on a copy of the tree and fails, naming file:line, on an
include planted into the copy from a lower layer into a higher one."""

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
        """Appends the include to a file of the copy; returns its line and undoes it at the end."""
        full = os.path.join(self.tmp, path)
        with open(full, encoding="utf-8") as f:
            text = f.read()
        self.addCleanup(self.write, full, text)
        self.write(full, text + f'#include "{include}"\n')
        return text.count("\n") + 1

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
        for path, include in cases:
            with self.subTest(path=path, include=include):
                line = self.plant(path, include)
                code, out = run(self.tmp)
                self.doCleanups()
                self.assertEqual(code, 1, out)
                self.assertIn(f"{path}:{line}:", out)
                self.assertEqual(len(out.strip().splitlines()), 1, out)

    def test_include_of_a_lower_layer_passes(self):
        for path, include in [("hub/landing/LandingPets.cpp", "content/saves/SaveManager.h"),
                              ("core/startup/EntryPoint.cpp", "props/CaveRace/ResultsScreen.h"),
                              ("tests/runner/RunnerTest.cpp", "tests/content/SaveTestKit.h")]:
            with self.subTest(path=path, include=include):
                self.plant(path, include)
                code, out = run(self.tmp)
                self.doCleanups()
                self.assertEqual(code, 0, out)


if __name__ == "__main__":
    unittest.main(verbosity=2)
