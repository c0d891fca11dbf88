"""Reads the built Windows program back and checks every resource it carries, and its imports."""
import os
import struct
import sys
import unittest
import xml.etree.ElementTree as ElementTree

import pefile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tools"))
from expected import TITLE  # noqa: E402

PROGRAM, DESCRIPTION, ICON_256, VERSION, MACHINE, LICENCE = sys.argv[1:7]
# The file carries the build's version; the product is the release, its first three parts.
FILE_VERSION = tuple(int(part) for part in VERSION.split("."))
PRODUCT_VERSION = FILE_VERSION[:3] + (0,)
with open(LICENCE, encoding="utf-8") as licence:
    COPYRIGHT = next(line.strip() for line in licence if line.startswith("Copyright "))

RT_ICON, RT_RCDATA, RT_GROUP_ICON, RT_VERSION, RT_MANIFEST = 3, 10, 14, 16, 24
RUSSIAN = 0x0419
NEUTRAL = 0x0000
SYSTEM_DLLS = {"kernel32.dll", "user32.dll", "gdi32.dll", "comctl32.dll", "msvcrt.dll", "advapi32.dll",
               "shell32.dll", "ole32.dll", "uxtheme.dll"}


def resources(pe):
    """{(type, name): (language, bytes)}; names are strings or integer ids."""
    found = {}
    for kind in pe.DIRECTORY_ENTRY_RESOURCE.entries:
        for entry in kind.directory.entries:
            name = str(entry.name) if entry.name is not None else entry.id
            for language in entry.directory.entries:
                data = language.data.struct
                blob = pe.get_data(data.OffsetToData, data.Size)
                found[(kind.id, name)] = (language.id, blob)
    return found


class WindowsProgram(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.pe = pefile.PE(PROGRAM)
        cls.resources = resources(cls.pe)

    def resource(self, kind, name, language):
        self.assertIn((kind, name), self.resources, f"resource {kind}/{name}")
        found_language, blob = self.resources[(kind, name)]
        self.assertEqual(found_language, language, f"language of {kind}/{name}")
        return blob

    def test_manifest(self):
        root = ElementTree.fromstring(self.resource(RT_MANIFEST, 1, NEUTRAL))
        ns = {"v1": "urn:schemas-microsoft-com:asm.v1", "v3": "urn:schemas-microsoft-com:asm.v3",
              "c": "urn:schemas-microsoft-com:compatibility.v1",
              "ws5": "http://schemas.microsoft.com/SMI/2005/WindowsSettings",
              "ws16": "http://schemas.microsoft.com/SMI/2016/WindowsSettings"}
        settings = root.find("v3:application/v3:windowsSettings", ns)
        self.assertEqual(settings.find("ws5:dpiAware", ns).text, "true/pm")
        self.assertEqual(settings.find("ws16:dpiAwareness", ns).text, "PerMonitorV2")
        controls = root.find("v1:dependency/v1:dependentAssembly/v1:assemblyIdentity", ns).attrib
        self.assertEqual(controls["name"], "Microsoft.Windows.Common-Controls")
        self.assertEqual(controls["version"], "6.0.0.0")
        self.assertEqual(controls["language"], "*")
        self.assertEqual(controls["processorArchitecture"], "*")
        self.assertEqual(controls["publicKeyToken"], "6595b64144ccf1df")
        level = root.find("v3:trustInfo/v3:security/v3:requestedPrivileges/v3:requestedExecutionLevel", ns).attrib
        self.assertEqual(level, {"level": "asInvoker", "uiAccess": "false"})
        self.assertEqual(root.find("v1:assemblyIdentity", ns).attrib["version"], VERSION)
        systems = [e.attrib["Id"] for e in root.findall("c:compatibility/c:application/c:supportedOS", ns)]
        self.assertEqual(systems, ["{e2011457-1546-43c5-a5fe-008deee3d3f0}",  # Vista
                                   "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}",  # 7
                                   "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}",  # 8
                                   "{1f676c76-80e1-4239-95bb-83d0f6d0da78}",  # 8.1
                                   "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"])  # 10

    def test_icon_group(self):
        group = self.resource(RT_GROUP_ICON, "MAINICON", NEUTRAL)
        reserved, kind, count = struct.unpack_from("<HHH", group)
        self.assertEqual((reserved, kind, count), (0, 1, 5))
        sizes = []
        for i in range(count):
            width, height, _colors, _, _planes, bits, size, icon_id = struct.unpack_from("<BBBBHHIH", group, 6 + 14 * i)
            pixels = width or 256
            sizes.append(pixels)
            self.assertEqual(width, height)
            self.assertEqual(bits, 32, f"{pixels} px bits per pixel")
            image = self.resource(RT_ICON, icon_id, NEUTRAL)
            self.assertEqual(len(image), size)
            if pixels == 256:
                with open(ICON_256, "rb") as png:
                    self.assertEqual(image, png.read(), "the 256 px image is the PNG itself")
            else:
                header_size, bitmap_width, bitmap_height, _, bitmap_bits = struct.unpack_from("<IiiHH", image)
                self.assertEqual((header_size, bitmap_width, bitmap_height, bitmap_bits), (40, pixels, 2 * pixels, 32))
        self.assertEqual(sorted(sizes), [16, 24, 32, 48, 256])

    def test_version_block(self):
        self.resource(RT_VERSION, 1, RUSSIAN)
        fixed = self.pe.VS_FIXEDFILEINFO[0]
        def numbers(high, low):
            return (high >> 16, high & 0xFFFF, low >> 16, low & 0xFFFF)

        self.assertEqual(numbers(fixed.FileVersionMS, fixed.FileVersionLS), FILE_VERSION)
        self.assertEqual(numbers(fixed.ProductVersionMS, fixed.ProductVersionLS), PRODUCT_VERSION)
        tables, translations = [], []
        for info in self.pe.FileInfo[0]:
            if info.Key == b"StringFileInfo":
                tables = info.StringTable
            elif info.Key == b"VarFileInfo":
                translations = [var.entry for var in info.Var]
        self.assertEqual(len(tables), 1)
        self.assertEqual(tables[0].LangID.lower(), b"041904e3")
        strings = {key.decode(): value.decode("utf-8") for key, value in tables[0].entries.items()}
        self.assertEqual(strings, {"FileDescription": TITLE, "FileVersion": VERSION, "ProgramID": TITLE,
                                   "ProductName": TITLE, "ProductVersion": ".".join(map(str, PRODUCT_VERSION)),
                                   "LegalCopyright": COPYRIGHT})
        self.assertEqual(translations, [{b"Translation": "0x0419 0x04e3"}])

    def test_window_description_and_title(self):
        with open(DESCRIPTION, "rb") as source:
            self.assertEqual(self.resource(RT_RCDATA, "TFORM1", RUSSIAN), source.read())
        self.assertEqual(self.resource(RT_RCDATA, "APPTITLE", RUSSIAN).decode("utf-8"), TITLE)

    def test_imports_only_system_dlls(self):
        imported = sorted(entry.dll.decode().lower() for entry in self.pe.DIRECTORY_ENTRY_IMPORT)
        print("imports:", ", ".join(imported))
        self.assertTrue(set(imported) <= SYSTEM_DLLS, imported)

    def test_gui_program(self):
        self.assertEqual(self.pe.OPTIONAL_HEADER.Subsystem, pefile.SUBSYSTEM_TYPE["IMAGE_SUBSYSTEM_WINDOWS_GUI"])
        self.assertEqual(self.pe.FILE_HEADER.Machine, pefile.MACHINE_TYPE[f"IMAGE_FILE_MACHINE_{MACHINE}"])


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
