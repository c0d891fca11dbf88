"""Installs the program with its Windows installer, silently, into a Wine prefix of this test's own,
as a user with no administrator rights would; checks what the installer leaves (the program for the
prefix's processor, MACHINE: AMD64 in a 64-bit prefix, I386 in a 32-bit one; Start-menu shortcut,
entry in the user's list of installed programs); drives the installed program as the program test
does; then uninstalls it silently and checks that nothing of it is left. The prefix is of the
architecture WINEARCH names (64-bit when unset)."""
import glob
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tools"))
from xdisplay import wait_for  # noqa: E402

INSTALLER, INSPECT, WORK, VERSION, APP_ID, MACHINE = sys.argv[1:7]
WINE_RUN = os.path.join(HERE, "wine-run")
DRIVE = os.path.join(HERE, "drive_converter.py")
TITLE = "Конвертер"
KEY = "HKCU\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\" + APP_ID
MACHINES = {0x8664: "AMD64", 0x14C: "I386"}


def windows_path(path):
    return "Z:" + os.path.abspath(path).replace("/", "\\")


def machine(program):
    """The processor a Windows program is built for, from its PE header."""
    with open(program, "rb") as file:
        header = file.read(4096)
    pe_header = int.from_bytes(header[0x3C:0x40], "little")
    assert header[pe_header:pe_header + 4] == b"PE\0\0", program
    return MACHINES.get(int.from_bytes(header[pe_header + 4:pe_header + 6], "little"), "other")


def parse_registry_export(text):
    """{name: value} from the text of `reg export` for one key: strings and DWORDs."""
    values = {}
    for line in text.splitlines():
        if not line.startswith('"'):
            continue
        name, _, value = line[1:].partition('"=')
        if value.startswith("dword:"):
            values[name] = int(value[len("dword:"):], 16)
        elif value.startswith('"') and value.endswith('"'):
            values[name] = value[1:-1].replace('\\"', '"').replace("\\\\", "\\")
    return values


class InstallerUnderWine(unittest.TestCase):
    def setUp(self):
        os.makedirs(WORK, exist_ok=True)
        self.prefix = tempfile.mkdtemp(dir=WORK, prefix="installer-prefix-")
        self.env = dict(os.environ, WINEPREFIX=self.prefix)
        self.addCleanup(shutil.rmtree, self.prefix, ignore_errors=True)
        self.addCleanup(subprocess.run, ["wineserver", "-k"], env=self.env, stderr=subprocess.DEVNULL)

    def wine(self, *args, check=True):
        return subprocess.run([WINE_RUN, *args], env=self.env, stdin=subprocess.DEVNULL, capture_output=True,
                              text=True, timeout=300, check=check)

    def registry(self):
        """The uninstall entry's values, or None when the key is not there."""
        exported = os.path.join(self.prefix, "uninstall-entry.reg")
        if self.wine("reg", "export", KEY, windows_path(exported), "/y", check=False).returncode != 0:
            return None
        with open(exported, encoding="utf-16") as entry:
            values = parse_registry_export(entry.read())
        os.remove(exported)
        return values

    def user_folder(self, *parts):
        users = [user for user in glob.glob(os.path.join(self.prefix, "drive_c", "users", "*"))
                 if os.path.basename(user) != "Public"]
        self.assertEqual(len(users), 1, users)
        return os.path.join(users[0], *parts)

    def test_install_use_and_uninstall(self):
        self.wine(INSTALLER, "/S")
        folder = self.user_folder("AppData", "Local", "Programs", TITLE)
        program = os.path.join(folder, "converter.exe")
        uninstaller = os.path.join(folder, "uninstall.exe")
        shortcut = self.user_folder("AppData", "Roaming", "Microsoft", "Windows", "Start Menu", "Programs",
                                    TITLE + ".lnk")
        install_folder = "C:" + folder.split("drive_c", 1)[1].replace("/", "\\")

        with self.subTest("files"):
            print(f"installed in {install_folder}:", ", ".join(sorted(os.listdir(folder))))
            self.assertEqual(sorted(os.listdir(folder)), ["converter.exe", "uninstall.exe"])
            print(f"the installed program is for {machine(program)}")
            self.assertEqual(machine(program), MACHINE)

        with self.subTest("shortcut"):
            with open(shortcut, "rb") as link:
                data = link.read()
            print("shortcut:", os.path.relpath(shortcut, self.user_folder()), f"({len(data)} bytes)")
            self.assertEqual(data[:4], b"L\0\0\0", "a shell link")
            has_icon_location = int.from_bytes(data[0x14:0x18], "little") & 0x40
            self.assertTrue(has_icon_location)
            self.assertIn((install_folder + "\\converter.exe").encode("utf-16-le"), data)

        with self.subTest("uninstall entry"):
            values = self.registry()
            print("uninstall entry:", values)
            size_kib = values.pop("EstimatedSize")
            on_disk = sum(os.path.getsize(os.path.join(folder, name)) for name in os.listdir(folder))
            self.assertAlmostEqual(size_kib, on_disk / 1024, delta=len(os.listdir(folder)) + 1)
            self.assertEqual(values, {
                "DisplayName": TITLE, "DisplayVersion": VERSION,
                "DisplayIcon": f'"{install_folder}\\converter.exe",0',
                "Publisher": f"Разработчики программы «{TITLE}»", "InstallLocation": install_folder,
                "UninstallString": f'"{install_folder}\\uninstall.exe"',
                "QuietUninstallString": f'"{install_folder}\\uninstall.exe" /S', "NoModify": 1, "NoRepair": 1})

        with self.subTest("the installed program"):
            # Wine's session from the installer ran without a display: the program starts a new one.
            subprocess.run(["wineserver", "-w"], env=self.env, timeout=60)
            driven = subprocess.run([sys.executable, DRIVE, program, INSPECT], env=self.env, stdin=subprocess.DEVNULL,
                                    capture_output=True, text=True, timeout=600)
            print("the installed program, driven:", " ".join(driven.stderr.strip().splitlines()[-3:]))
            self.assertEqual(driven.returncode, 0, driven.stdout + driven.stderr)

        # The uninstaller runs a copy of itself from the temporary folder, so it returns at once.
        self.wine(uninstaller, "/S")
        wait_for(lambda: not os.path.exists(folder), "the program's folder to go", 60)
        self.assertFalse(os.path.exists(shortcut), "the shortcut is removed")
        wait_for(lambda: self.registry() is None, "the uninstall entry to go", 30)
        print("uninstalled: no folder, no shortcut, no uninstall entry")


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
