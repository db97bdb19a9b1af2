#!/usr/bin/env python3
"""scripts/feature-deps on small trees of fixture folders, and on the checkout."""
import os
import subprocess
import sys
import tempfile
import textwrap
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
SCRIPT = os.path.join(ROOT, "scripts", "feature-deps")


def run(root=None):
    args = [sys.executable, SCRIPT] + (["--root", root] if root else [])
    done = subprocess.run(args, capture_output=True, text=True, check=False)
    return done.returncode, done.stdout


class FixtureTree:
    """A tree of files, each given by its include lines (or, outside src/game, its text): src/game/<folder>/...
    for a path in `files`, the path as it stands in `others`."""

    def __init__(self, files, others=None):
        self._dir = tempfile.TemporaryDirectory()
        written = {os.path.join("src", "game", path): text for path, text in files.items()}
        written.update(others or {})
        for path, text in written.items():
            full = os.path.join(self._dir.name, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w", encoding="utf-8") as f:
                f.write(textwrap.dedent(text))

    def __enter__(self):
        return self._dir.name

    def __exit__(self, *exc):
        self._dir.cleanup()


# Three features in layers over a ground in layers, the root on top: the base of every case.
LAYERED = {
    "module/city/logic/CityLogic.h": '#include "game/common/HeartBeat.h"\n',
    "module/item/logic/ItemLogic.cpp": '#include "game/module/city/logic/CityLogic.h"\n',
    "module/shop/view/ShopSkin.cpp": '#include "game/module/item/logic/ItemLogic.h"\n'
                                     '#include "game/common/HeartBeat.h"\n',
    "module/mainUI/view/Bar.cpp": '#include "game/module/shop/view/ShopSkin.h"\n',
    "common/HeartBeat.cpp": '#include "game/common/HeartBeat.h"\n#include "game/data/CityData.h"\n',
    "data/CityData.cpp": '#include "game/net/core/UInt64.h"\n#include "CityData.h"\n',
    "core/SocketLogic.cpp": '#include "game/common/HeartBeat.h"\n#include "engine/net/BaseSocket.h"\n',
    "CoreLogic.cpp": '#include "game/module/shop/view/ShopSkin.h"\n#include "game/core/SocketLogic.h"\n',
    "Game.cpp": '#include "game/module/mainUI/view/Bar.h"\n#include "game/CoreLogic.h"\n',
}

GROUND = ("common", "configs", "core", "customUI", "data", "interfaces", "net", "platform", "pusher", "sound",
          "utils", "anyNewFolder")


class FeatureDepsTest(unittest.TestCase):
    def check(self, extra, expected_code, *expected_lines, others=None):
        with FixtureTree({**LAYERED, **extra}, others) as root:
            code, out = run(root)
        self.assertEqual(code, expected_code, out)
        for line in expected_lines:
            self.assertIn(line, out)
        return out

    def test_folders_in_layers_pass(self):
        self.check({}, 0, "folder layers: no ring among the folders of src/game")

    def test_faults_fail_naming_their_include_lines(self):
        cases = [
            ("a ring of three features",
             {"module/city/logic/Rules.cpp": '#include "game/module/shop/view/ShopSkin.h"\n'},
             ["folders on an include ring (3): module/city, module/item, module/shop",
              "shortest ring: module/city -> module/shop -> module/item -> module/city",
              "module/city -> module/shop (1 line(s))",
              'src/game/module/city/logic/Rules.cpp:1: #include "game/module/shop/view/ShopSkin.h"']),
            ("a pair of features including each other",
             {"module/city/logic/Rules.cpp": '\n  #  include "module/item/logic/ItemLogic.h"\n'},
             ["folders on an include ring (2): module/city, module/item",
              'src/game/module/city/logic/Rules.cpp:2:']),
            ("a ring of ground folders",
             {"net/playerstate/CityFullInfo.cpp": '#include "game/data/CityData.h"\n'},
             ["folders on an include ring (2): data, net",
              "data -> net (1 line(s))",
              "net -> data (1 line(s))",
              'src/game/net/playerstate/CityFullInfo.cpp:1: #include "game/data/CityData.h"']),
            ("a ring of three ground folders",
             {"net/core/Protocol.cpp": '#include "game/core/SocketLogic.h"\n'},
             ["folders on an include ring (4): common, core, data, net",
              "shortest ring: common -> data -> net -> core -> common",
              'src/game/net/core/Protocol.cpp:1: #include "game/core/SocketLogic.h"']),
            ("a feature including the root",
             {"module/city/view/CityMap.cpp": '#include "game/CoreLogic.h"\n'},
             ["folders on an include ring (4): (root), module/city, module/item, module/shop",
              "module/city -> (root) (1 line(s))",
              'src/game/module/city/view/CityMap.cpp:1: #include "game/CoreLogic.h"']),
            ("a feature including the HUD",
             {"module/item/view/ItemSkin.cpp": '#include "game/module/mainUI/view/Bar.h"\n'},
             ["feature includes the HUD: module/item -> module/mainUI",
              'src/game/module/item/view/ItemSkin.cpp:1:']),
        ] + [
            (f"the ground folder {layer} including a feature",
             {f"{layer}/deep/Shared.cpp": '#include "game/module/item/logic/ItemLogic.h"\n'},
             [f"ground folder includes a feature: {layer} -> module/item",
              f'src/game/{layer}/deep/Shared.cpp:1: #include "game/module/item/logic/ItemLogic.h"'])
            for layer in GROUND
        ]
        for name, extra, lines in cases:
            with self.subTest(name):
                self.check(extra, 1, "folder layers: FAILED", *lines)

    def test_upward_includes_fail_every_one(self):
        upward = {"data/vo/QueueVo.cpp": '#include "game/data/vo/QueueVo.h"\n#include "game/core/SocketLogic.h"\n'}
        # A list of lines let through, as the checker once read it: it lets nothing through now.
        old_list = {os.path.join("scripts", "upward-includes.list"):
                    'src/game/data/vo/QueueVo.cpp:2 #include "game/core/SocketLogic.h"\n'}
        cases = [
            ("a ground folder including one above it", upward, None,
             ["include points upward: data -> core (1 line(s))",
              'src/game/data/vo/QueueVo.cpp:2: #include "game/core/SocketLogic.h"']),
            ("the same line named in a list of lines let through", upward, old_list,
             ["include points upward: data -> core (1 line(s))"]),
            ("a configuration reader including the stores",
             {"configs/ItemCfgLogic.cpp": '#include "game/data/MyStaticData.h"\n'}, None,
             ["include points upward: configs -> data (1 line(s))",
              'src/game/configs/ItemCfgLogic.cpp:1: #include "game/data/MyStaticData.h"']),
            ("the protocol including the platform and the updater",
             {"net/session/LoginAlert.cpp": '#include "game/platform/ExitManager.h"\n'
                                            '#include "game/pusher/PusherConfig.h"\n'}, None,
             ["include points upward: net -> platform (1 line(s))", "include points upward: net -> pusher (1 line(s))",
              "src/game/net/session/LoginAlert.cpp:2:"]),
            ("a ground folder out of the order", {"anyNewFolder/Shared.cpp": '#include "game/net/core/UInt64.h"\n'},
             None, ["ground folder not in the layer order (GROUND_ORDER in scripts/feature-deps): anyNewFolder"]),
        ]
        for name, extra, others, lines in cases:
            with self.subTest(name):
                self.check(extra, 1, "folder layers: FAILED", *lines, others=others)

    def test_a_downward_include_passes_whatever_else_the_tree_holds(self):
        self.check({"data/vo/QueueVo.cpp": '#include "game/net/core/UInt64.h"\n'}, 0,
                   "no include points upward",
                   others={os.path.join("scripts", "upward-includes.list"): "# nothing\n"})

    def test_includes_outside_the_game_or_of_the_own_folder_count_for_nothing(self):
        self.check({"data/vo/ItemVo.cpp": '#include "ItemVo.h"\n#include "runtime/net/TcpSocket.h"\n'
                                           '#include "engine/module/city/Fake.h"\n#include <module/x/y.h>\n'},
                   0, "folder layers: no ring")

    def test_a_ring_and_its_lines_are_told_once_however_long(self):
        chain = {f"module/f{i}/F{i}.cpp": f'#include "game/module/f{i + 1}/F{i + 1}.h"\n' for i in range(30)}
        chain["module/f30/F30.cpp"] = '#include "game/module/f0/F0.h"\n'
        out = self.check(chain, 1, "folders on an include ring (31):", "folder layers: FAILED, 1 fault(s)")
        self.assertEqual(out.count("shortest ring:"), 1)

    def test_the_checkout_stands_in_layers(self):
        code, out = run()
        self.assertEqual(code, 0, out)


if __name__ == "__main__":
    unittest.main()
