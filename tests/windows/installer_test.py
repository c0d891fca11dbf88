"""Installs the program with its Windows installer into Wine prefixes of this test's own, as a user
with no administrator rights would, and as a user installs twice: silently, checking what the
installer leaves (the program for the prefix's processor, MACHINE: AMD64 in a 64-bit prefix, I386
in a 32-bit one; Start-menu shortcut, entry in the user's list of installed programs) and driving
the installed program; the same version again (a repair) and the next version over it; with the
program running, when the installer and the uninstaller must stop before they change anything; and
an uninstall that leaves a file of the user's, and so its folder. The prefix is of the architecture
WINEARCH names (64-bit when unset).

Exit codes, as the README gives them: 0 done; 3 the program was running and nothing was changed.
The uninstaller runs a copy of itself from the temporary folder and returns 0 once that copy has
started; run as a copy outside the program's folder with _?=FOLDER, it waits and returns its own."""
import glob
import hashlib
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tools"))
from expected import TITLE  # noqa: E402
from xdisplay import Display, wait_for  # noqa: E402
from wine_driver import Program  # noqa: E402

INSTALLER, NEXT_INSTALLER, INSPECT, WORK, VERSION, NEXT_VERSION, APP_ID, MACHINE = sys.argv[1:9]
WINE_RUN = os.path.join(HERE, "wine-run")
DRIVE = os.path.join(HERE, "scenario_under_wine.py")
UNINSTALL = "HKCU\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall"
KEY = UNINSTALL + "\\" + APP_ID
EXIT_DONE, EXIT_PROGRAM_RUNNING = 0, 3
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
    """{key: {name: value}} from the text of `reg export`: strings and DWORDs."""
    keys, values = {}, None
    for line in text.splitlines():
        if line.startswith("[") and line.endswith("]"):
            values = keys.setdefault(line[1:-1], {})
        elif line.startswith('"') and values is not None:
            name, _, value = line[1:].partition('"=')
            if value.startswith("dword:"):
                values[name] = int(value[len("dword:"):], 16)
            elif value.startswith('"') and value.endswith('"'):
                values[name] = value[1:-1].replace('\\"', '"').replace("\\\\", "\\")
    return keys


def visible_windows(env):
    return subprocess.run(["xdotool", "search", "--onlyvisible", "--name", ""], env=env, capture_output=True,
                          text=True).stdout.split()


def digest(path):
    with open(path, "rb") as file:
        return hashlib.sha256(file.read()).hexdigest()


class InstallerUnderWine(unittest.TestCase):
    def setUp(self):
        os.makedirs(WORK, exist_ok=True)
        self.prefix = tempfile.mkdtemp(dir=WORK, prefix="installer-prefix-")
        self.env = dict(os.environ, WINEPREFIX=self.prefix)
        self.addCleanup(shutil.rmtree, self.prefix, ignore_errors=True)
        self.addCleanup(subprocess.run, ["wineserver", "-k"], env=self.env, stderr=subprocess.DEVNULL)

    def wine(self, *args, check=True, env=None):
        return subprocess.run([WINE_RUN, *args], env=env or self.env, stdin=subprocess.DEVNULL, capture_output=True,
                              text=True, timeout=300, check=check)

    def install(self, installer=INSTALLER, env=None):
        """Runs the installer silently; its exit code."""
        code = self.wine(installer, "/S", check=False, env=env).returncode
        print(f"{os.path.basename(installer)} /S: exit code {code}")
        return code

    def uninstall_and_wait(self, env=None):
        """Runs the uninstaller silently as a copy outside the program's folder that works in place
        (_?=) and waits for it: its own exit code."""
        copy = os.path.join(self.prefix, "drive_c", "uninstall-copy.exe")
        shutil.copy(os.path.join(self.folder(), "uninstall.exe"), copy)
        try:
            code = self.wine(copy, "/S", "_?=" + self.install_folder(), check=False, env=env).returncode
        finally:
            os.remove(copy)
        print(f"uninstall.exe /S _?=FOLDER (a copy): exit code {code}")
        return code

    def registry(self):
        """The uninstall entries of the user's list of installed programs: {key: values}."""
        exported = os.path.join(self.prefix, "uninstall-entries.reg")
        if self.wine("reg", "export", UNINSTALL, windows_path(exported), "/y", check=False).returncode != 0:
            return {}
        with open(exported, encoding="utf-16") as entries:
            keys = parse_registry_export(entries.read())
        os.remove(exported)
        return {key: values for key, values in keys.items() if values}

    def entries(self):
        """The entries that name the program."""
        return {key: values for key, values in self.registry().items() if values.get("DisplayName") == TITLE}

    def user_folder(self, *parts):
        users = [user for user in glob.glob(os.path.join(self.prefix, "drive_c", "users", "*"))
                 if os.path.basename(user) != "Public"]
        self.assertEqual(len(users), 1, users)
        return os.path.join(users[0], *parts)

    def folder(self):
        return self.user_folder("AppData", "Local", "Programs", TITLE)

    def install_folder(self):
        return "C:" + self.folder().split("drive_c", 1)[1].replace("/", "\\")

    def shortcuts(self):
        return glob.glob(self.user_folder("AppData", "Roaming", "Microsoft", "Windows", "Start Menu", "Programs",
                                          "*.lnk"))

    def state(self):
        """Everything the installer and uninstaller may change: the folder's files and their bytes,
        the shortcuts, and the uninstall entries."""
        files = {}
        if os.path.isdir(self.folder()):
            files = {name: digest(os.path.join(self.folder(), name)) for name in sorted(os.listdir(self.folder()))}
        return {"files": files, "shortcuts": sorted(map(os.path.basename, self.shortcuts())),
                "entries": self.entries()}

    def assert_installed_once(self, version):
        self.assertEqual(sorted(os.listdir(self.folder())), ["converter.exe", "uninstall.exe"])
        self.assertEqual([os.path.basename(link) for link in self.shortcuts()], [TITLE + ".lnk"])
        entries = self.entries()
        self.assertEqual(list(entries), [KEY.replace("HKCU", "HKEY_CURRENT_USER")])
        self.assertEqual(entries[KEY.replace("HKCU", "HKEY_CURRENT_USER")]["DisplayVersion"], version)
        print(f"installed once: {', '.join(sorted(os.listdir(self.folder())))}; one shortcut; one uninstall"
              f" entry, DisplayVersion {version}")

    def test_install_use_and_uninstall(self):
        self.assertEqual(self.install(), EXIT_DONE)
        folder = self.folder()
        program = os.path.join(folder, "converter.exe")
        uninstaller = os.path.join(folder, "uninstall.exe")
        shortcut = self.user_folder("AppData", "Roaming", "Microsoft", "Windows", "Start Menu", "Programs",
                                    TITLE + ".lnk")
        install_folder = self.install_folder()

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
            values = dict(next(iter(self.entries().values())))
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
            driven = subprocess.run([sys.executable, DRIVE, program, INSPECT, "ScenarioUnderWine"], env=self.env, stdin=subprocess.DEVNULL,
                                    capture_output=True, text=True, timeout=600)
            print("the installed program, driven:", " ".join(driven.stderr.strip().splitlines()[-3:]))
            self.assertEqual(driven.returncode, 0, driven.stdout + driven.stderr)

        # The driven programs have ended before the uninstaller looks: a silent uninstaller that finds
        # one still ending (a loaded machine) changes nothing and does not wait.
        subprocess.run(["wineserver", "-w"], env=self.env, timeout=60)
        # The uninstaller runs a copy of itself from the temporary folder, so it returns at once.
        self.assertEqual(self.wine(uninstaller, "/S").returncode, EXIT_DONE)
        wait_for(lambda: not os.path.exists(folder), "the program's folder to go", 60)
        self.assertFalse(os.path.exists(shortcut), "the shortcut is removed")
        wait_for(lambda: not self.entries(), "the uninstall entry to go", 30)
        print("uninstalled: no folder, no shortcut, no uninstall entry")

    def test_installing_again_repairs_and_a_newer_version_replaces(self):
        self.assertEqual(self.install(), EXIT_DONE)
        program = os.path.join(self.folder(), "converter.exe")
        shipped = digest(program)
        # A damaged program and a lost shortcut, as a repair finds them.
        with open(program, "wb") as damaged:
            damaged.write(b"damaged")
        os.remove(self.shortcuts()[0])
        self.assertEqual(self.install(), EXIT_DONE)
        self.assertEqual(digest(program), shipped, "the program is replaced")
        self.assert_installed_once(VERSION)

        self.assertEqual(self.install(NEXT_INSTALLER), EXIT_DONE)
        self.assertEqual(digest(program), shipped)
        self.assert_installed_once(NEXT_VERSION)

    def test_the_running_program_stops_the_installer_and_the_uninstaller(self):
        self.assertEqual(self.install(), EXIT_DONE)
        subprocess.run(["wineserver", "-w"], env=self.env, timeout=60)
        display = Display()
        self.addCleanup(display.close)
        env = dict(display.env, WINEPREFIX=self.prefix)
        running = Program(display, os.path.join(self.folder(), "converter.exe"), INSPECT, env={"WINEPREFIX": self.prefix})
        self.addCleanup(running.stop)
        print("the installed program runs")
        before = self.state()

        self.assertEqual(self.install(env=env), EXIT_PROGRAM_RUNNING)
        self.assertEqual(self.state(), before, "the installer changed nothing")
        self.assertEqual(self.install(NEXT_INSTALLER, env=env), EXIT_PROGRAM_RUNNING)
        self.assertEqual(self.state(), before, "the next version's installer changed nothing")
        self.assertEqual(self.uninstall_and_wait(env=env), EXIT_PROGRAM_RUNNING)
        self.assertEqual(self.state(), before, "the uninstaller changed nothing")

        # Shown, the question waits for the user; Cancel (Escape) stops with the same exit code.
        windows_before = visible_windows(env)
        asking = subprocess.Popen([WINE_RUN, INSTALLER], env=env, stdin=subprocess.DEVNULL,
                                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.addCleanup(lambda: asking.poll() is not None or asking.kill())
        box = wait_for(lambda: [w for w in visible_windows(env) if w not in windows_before], "the installer's question", 60)
        print("the installer asks, with the program running")
        subprocess.run(["xdotool", "windowfocus", "--sync", box[-1], "key", "Escape"], env=env, check=True)
        self.assertEqual(asking.wait(timeout=60), EXIT_PROGRAM_RUNNING)
        print(f"installer, Cancel pressed: exit code {asking.returncode}")
        self.assertEqual(self.state(), before, "the installer changed nothing")

        running.stop()
        subprocess.run(["wineserver", "-w"], env=self.env, timeout=60)
        print("the program is closed")
        self.assertEqual(self.install(), EXIT_DONE)
        self.assertEqual(self.uninstall_and_wait(), EXIT_DONE)
        self.assertEqual(self.state(), {"files": {}, "shortcuts": [], "entries": {}})
        self.assertFalse(os.path.exists(self.folder()))
        print("uninstalled: no folder, no shortcut, no uninstall entry")

    def test_the_uninstaller_leaves_the_users_files(self):
        self.assertEqual(self.install(), EXIT_DONE)
        notes = os.path.join(self.folder(), "заметки.txt")
        with open(notes, "w", encoding="utf-8") as file:
            file.write("курс на понедельник\n")
        self.assertEqual(self.wine(os.path.join(self.folder(), "uninstall.exe"), "/S").returncode, EXIT_DONE)
        wait_for(lambda: os.listdir(self.folder()) == ["заметки.txt"], "the installed files to go", 60)
        wait_for(lambda: not self.entries(), "the uninstall entry to go", 30)
        self.assertEqual(self.shortcuts(), [])
        print("uninstalled: the user's file and its folder stay; no shortcut, no uninstall entry")


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
