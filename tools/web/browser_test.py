#!/usr/bin/env python3
"""The browser build's test: the page in headless Chromium, played by a script.

    tools/web/browser_test.py BUILD_WEB [--shots FOLDER] [--chromium PATH]

Serves BUILD_WEB on 127.0.0.1, starts Debian's Chromium headless on a fresh
profile at 540 x 960 and drives it through the DevTools protocol (python3's
websocket client from Debian). The first visit plays a scripted run in the
desktop's format (accept the terms, a new pot, a drag on its wall, fire,
paint, save it under a name, back to the main menu) with a fixed frame time;
its screenshots must not be blank and the throwing one must show the pot.
The page is then loaded again and a second script finds the pot in the
library, sells it at the auction and collects the coins; a third load must
find those coins, more than none, in the top bar. A second tab on the same
storage must be refused, and the main menu's banner must be as tall as a
phone shows it, also on a screen of twice the pixels (a pixel ratio of 2, the
page drawn at 1080 x 1920), where the browser's back must close the settings as
a phone's back key does. Exit 0 when all holds; every failure is printed.
"""
import argparse
import base64
import json
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile
import threading
import time
import urllib.parse
import urllib.request

import websocket  # python3-websocket

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import serve  # noqa: E402

WIDTH, HEIGHT = 540, 960
FRAME = 0.02
SEED = 7
POT_NAME = "Web amphora"
# Where the pot stands on the wheel while it is thrown (540 x 960 pixels).
POT_BOX = (200, 330, 340, 500)


def at(t, **event):
    return json.dumps({"t": t, **event})


def first_script():
    """Accept, throw, fire, paint, save a named pot; no coins yet at the end."""
    lines = [
        at(0.5, expect={"active": "AcceptButton"}),
        at(0.5, screenshot="/tmp/shots/01-consent.png"),
        at(0.6, tap="AcceptButton"),
        at(1.6, expect={"active": "MainMenu/NewPotButton"}),
        at(1.65, screenshot="/tmp/shots/02-main-menu.png"),
        at(1.7, tap="NewPotButton"),
        at(2.5, expect={"active": "DeformingPanel"}),
        at(2.6, tap="PresetStrip/Element5"),
        at(3.3, drag={"from": [205, 520], "to": [185, 515], "seconds": 0.4}),
        at(3.8, drag={"from": [300, 470], "to": [315, 466], "seconds": 0.4}),
        at(4.4, screenshot="/tmp/shots/03-throwing.png"),
        at(4.5, tap="FireButton"),
        at(5.4, expect={"active": "FiringPanel"}),
        at(7.3, screenshot="/tmp/shots/04-firing.png"),
        at(11.0, expect={"active": "CustomizationPanel"}),
        at(11.7, tap="ColorsTab"),
        at(12.7, tap="CustomizationStrip/Element4"),
        at(12.9, drag={"from": [270, 560], "to": [271, 556], "seconds": 1.0}),
        at(14.2, screenshot="/tmp/shots/05-painting.png"),
        at(14.3, tap="CameraButton"),
        at(15.1, expect={"active": "CameraPanel"}),
        at(15.2, tap="BackgroundStrip/Element1"),
        # That choice brings the full-screen house advert: closed by its button.
        at(15.5, expect={"active": "InterstitialCloseButton"}),
        at(15.55, tap="InterstitialCloseButton"),
        at(16.3, tap="SaveButton"),
        at(16.9, expect={"active": "SavePopUp"}),
        at(17.0, tap="PotNameField"),
        at(17.1, text=POT_NAME),
        at(17.3, screenshot="/tmp/shots/06-camera-save.png"),
        at(17.4, tap="SaveToLibraryButton"),
        at(18.8, expect={"active": "LibraryMenu"}),
        at(19.3, screenshot="/tmp/shots/07-library.png"),
        at(19.4, tap="LibraryBackButton"),
        at(20.2, expect={"active": "MainMenu"}),
    ]
    lines.append(at(20.3, expect={"text": "MainMenu/TopBar/Coins/Number", "equals": "0"}))
    lines.append(at(20.4, quit=True))
    return "\n".join(lines) + "\n"


def second_script(coins):
    """After the reload: the pot in the library, sold at the auction, its coins
    collected into the top bar and checked against `coins` ("?" names none:
    the game's complaint then tells what the bar shows)."""
    return "\n".join([
        at(0.8, expect={"active": "MainMenu"}),
        at(0.9, expect={"text": "MainMenu/TopBar/Coins/Number", "equals": "0"}),
        at(1.0, tap="LibraryButton"),
        at(2.1, expect={"active": "LibraryEntry0"}),
        at(2.2, screenshot="/tmp/shots/08-library-after-reload.png"),
        at(2.3, tap="LibraryEntry0"),
        at(3.0, tap="SellOpenButton"),
        at(3.6, expect={"active": "SaleConfirmation"}),
        at(3.7, tap="SellButton"),
        at(4.1, expect={"active": "Auction"}),
        at(36.2, expect={"active": "CollectButton"}),
        at(36.3, tap="CollectButton"),
        at(37.2, expect={"active": "MainMenu"}),
        at(37.3, tap="CoinContainerButton"),
        at(38.0, expect={"active": "CoinContainerPopUp"}),
        at(38.1, tap="CollectCoinsButton"),
        at(39.0, expect={"inactive": "CoinContainerPopUp"}),
        at(39.1, screenshot="/tmp/shots/09-coins-collected.png"),
        at(39.2, expect={"text": "MainMenu/TopBar/Coins/Number", "equals": coins}),
        at(39.3, quit=True),
    ]) + "\n"


SETTINGS_SHOWN = "/tmp/shots/settings-shown.png"


def sharp_script():
    """On a screen of twice the pixels: the main menu drawn at the device's pixels;
    the settings opened, then closed by the browser's back gesture (which the test
    makes once the settings' screenshot is written)."""
    return "\n".join([
        at(0.8, expect={"active": "MainMenu"}),
        at(1.2, screenshot="/tmp/shots/10-main-menu-ratio-2.png"),
        at(1.3, tap="SettingsButton"),
        at(2.2, expect={"active": "SettingsPanel"}),
        at(2.3, screenshot=SETTINGS_SHOWN),
        at(12.0, expect={"inactive": "SettingsPanel"}),
        at(12.0, expect={"active": "MainMenu"}),
        at(12.1, quit=True),
    ]) + "\n"


def back_gesture_on_settings(browser):
    """The browser's back, as a phone's back gesture, once the settings are shown."""
    shown = browser.wait_for(f"FS.analyzePath({json.dumps(SETTINGS_SHOWN)}).exists", 60)
    if shown:
        browser.evaluate("history.back(), true")


def third_script(coins):
    """After a second reload: the coins of the sale still in the top bar."""
    return "\n".join([
        at(0.8, expect={"active": "MainMenu"}),
        at(0.9, expect={"text": "MainMenu/TopBar/Coins/Number", "equals": coins}),
        at(1.0, quit=True),
    ]) + "\n"


class Browser:
    """Headless Chromium on its own profile, one page, spoken to over DevTools."""

    def __init__(self, chromium, profile):
        self.process = subprocess.Popen(
            [chromium, "--headless=new", "--no-sandbox", "--no-first-run", "--no-default-browser-check",
             "--remote-debugging-port=0", f"--user-data-dir={profile}", f"--window-size={WIDTH},{HEIGHT}",
             "--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--ignore-gpu-blocklist",
             "--autoplay-policy=no-user-gesture-required", "about:blank"],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        port_file = pathlib.Path(profile) / "DevToolsActivePort"
        deadline = time.monotonic() + 30
        while not port_file.exists() or not port_file.read_text().strip():
            if time.monotonic() > deadline or self.process.poll() is not None:
                raise RuntimeError("Chromium did not open its DevTools port")
            time.sleep(0.1)
        self.port = int(port_file.read_text().split()[0])
        targets = json.load(urllib.request.urlopen(f"http://127.0.0.1:{self.port}/json/list"))
        page = next(t for t in targets if t["type"] == "page")
        self.socket = websocket.create_connection(page["webSocketDebuggerUrl"], timeout=60,
                                                  suppress_origin=True)
        self.next_id = 0
        self.console = []
        self.call("Runtime.enable")
        self.call("Log.enable")
        self.call("Page.enable")
        self.call("Emulation.setDeviceMetricsOverride",
                  width=WIDTH, height=HEIGHT, deviceScaleFactor=1, mobile=True)
        self.call("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)

    def call(self, method, **params):
        self.next_id += 1
        ident = self.next_id
        self.socket.send(json.dumps({"id": ident, "method": method, "params": params}))
        while True:
            message = json.loads(self.socket.recv())
            if message.get("method") == "Runtime.consoleAPICalled":
                text = " ".join(str(a.get("value", a.get("description", ""))) for a in message["params"]["args"])
                self.console.append(text)
            elif message.get("method") == "Log.entryAdded":
                self.console.append("log: " + message["params"]["entry"].get("text", ""))
            elif message.get("method") == "Runtime.exceptionThrown":
                details = message["params"]["exceptionDetails"]
                self.console.append("exception: " + str(details.get("exception", {}).get("description", details.get("text")))[:3000])
            if message.get("id") == ident:
                if "error" in message:
                    raise RuntimeError(f"{method}: {message['error']}")
                return message.get("result", {})

    def evaluate(self, expression):
        result = self.call("Runtime.evaluate", expression=expression, returnByValue=True, awaitPromise=True)
        if "exceptionDetails" in result:
            raise RuntimeError(f"{expression[:60]}: {result['exceptionDetails'].get('text')}")
        return result["result"].get("value")

    def open(self, url):
        self.call("Page.navigate", url=url)

    def wait_for(self, expression, seconds):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            try:
                value = self.evaluate(expression)
            except RuntimeError:
                value = None
            if value:
                return value
            time.sleep(0.25)
        return None

    def close(self):
        try:
            self.socket.close()
        finally:
            self.process.terminate()
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()


# The picture's pixels are read by the page itself (the browser decodes PNG).
PIXEL_STATS = """(async () => {
  const bytes = FS.readFile(%s);
  const bitmap = await createImageBitmap(new Blob([bytes], {type: 'image/png'}));
  const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
  const g = canvas.getContext('2d');
  g.drawImage(bitmap, 0, 0);
  const data = g.getImageData(0, 0, bitmap.width, bitmap.height).data;
  const colours = new Set();
  let clay = 0, boxed = 0;
  const [x0, y0, x1, y1] = %s;
  for (let y = 0; y < bitmap.height; y += 2) for (let x = 0; x < bitmap.width; x += 2) {
    const i = (y * bitmap.width + x) * 4, r = data[i], gr = data[i + 1], b = data[i + 2];
    colours.add((r >> 3) << 10 | (gr >> 3) << 5 | (b >> 3));
    if (x >= x0 && x < x1 && y >= y0 && y < y1) {
      boxed++;
      if (r > gr && gr > b && r - b > 40) clay++;
    }
  }
  // The banner: how far its cream card reaches up from the bottom, read in a
  // strip of it past its words (two thirds across) and before its corner marks.
  let banner = 0;
  const left = Math.round(bitmap.width * 0.67), right = Math.round(bitmap.width * 0.81);
  for (let y = bitmap.height - 1; y >= 0; y--, banner++) {
    let bright = 0;
    for (let x = left; x < right; x++) {
      const i = (y * bitmap.width + x) * 4;
      if (Math.min(data[i], data[i + 1], data[i + 2]) > 225) bright++;
    }
    if (bright < 0.9 * (right - left)) break;
  }
  return {width: bitmap.width, height: bitmap.height, colours: colours.size,
          clay: boxed ? clay / boxed : 0, banner};
})()"""


def check_shots(browser, shots, failures, names, ratio=1):
    """Each named screenshot of the page's data folder: kept, and neither blank nor
    of the wrong size (the CSS size times the pixel ratio); the throwing one must
    show the pot, and the main menu a banner as tall as a phone shows it."""
    for name in names:
        try:
            stats = browser.evaluate(PIXEL_STATS % (json.dumps(f"/tmp/shots/{name}.png"), list(POT_BOX)))
            shots[name] = read_file_base64(browser, f"/tmp/shots/{name}.png")
        except RuntimeError as error:
            failures.append(f"{name}: no screenshot ({error})")
            continue
        print(f"browser_test: {name}: {stats['width']}x{stats['height']}, {stats['colours']} colours, "
              f"clay {stats['clay']:.2f} in the pot's box, banner {stats['banner']} px")
        if (stats["width"], stats["height"]) != (WIDTH * ratio, HEIGHT * ratio) or stats["colours"] < 64:
            failures.append(f"{name}: blank or wrong size: {stats}")
        if name == "03-throwing" and stats["clay"] < 0.6:
            failures.append(f"{name}: no pot on the wheel ({stats['clay']:.2f} clay in its box)")
        # 960 CSS pixels tall: the banner is 90 of them, as on a phone, whatever the ratio.
        if name.startswith(("02-main-menu", "10-main-menu")) and \
                not 80 * ratio <= stats["banner"] <= 100 * ratio:
            failures.append(f"{name}: the banner is {stats['banner']} pixels tall, "
                            f"not about {90 * ratio}")


def read_file_base64(browser, path):
    return browser.evaluate(f"""(() => {{
      const bytes = FS.readFile({json.dumps(path)});
      let s = ''; for (let i = 0; i < bytes.length; i += 8192)
        s += String.fromCharCode.apply(null, bytes.subarray(i, i + 8192));
      return btoa(s); }})()""")


def run_script(browser, base, name, seconds, extra="", during=None):
    """Opens the page on a script; the game's exit code (None: it did not end in time).
    `during(browser)`, when given, runs once the game has started."""
    args = f"--fixed-dt {FRAME} --seed {SEED}{extra}"
    browser.open(f"{base}index.html?script=browser-test/{name}&args={urllib.parse.quote(args)}")
    started = browser.wait_for("typeof Module !== 'undefined' && Module.firstFrameAt !== undefined", 120)
    if not started:
        return None, None
    if during:
        during(browser)
    code = browser.wait_for("typeof Module !== 'undefined' && Module.exitCode !== undefined"
                            " && String(Module.exitCode)", seconds)
    # The last flush of the data folder to IndexedDB must be done before the page goes.
    browser.wait_for("Module.clayspinFlushIdle && Module.clayspinFlushIdle()", 30)
    first_frame = browser.evaluate("Module.firstFrameAt")
    return (int(code) if code is not None else None), first_frame


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build")
    parser.add_argument("--shots", help="keep the screenshots in this folder")
    parser.add_argument("--chromium", default=shutil.which("chromium") or "/usr/bin/chromium")
    parser.add_argument("--frame-stats", help="write the first visit's frame statistics (JSON) here")
    parser.add_argument("--verbose", action="store_true", help="print the page's console")
    parser.add_argument("--coins", help="the coins the sale brings (default: learnt from the game's log)")
    args = parser.parse_args()
    build = pathlib.Path(args.build).resolve()
    if not (build / "clayspin.wasm").exists():
        print(f"browser_test: no page in {build} (./run web --build-only)", file=sys.stderr)
        return 1
    failures = []
    scripts = build / "browser-test"
    scripts.mkdir(exist_ok=True)
    server = serve.serve(str(build), 0)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    base = f"http://127.0.0.1:{server.server_address[1]}/"
    profile = tempfile.mkdtemp(prefix="clayspin-chromium-")
    browser = Browser(args.chromium, profile)
    shots = {}
    try:
        # The first visit: a pot made and saved, no coins yet.
        (scripts / "first.jsonl").write_text(first_script())
        start = time.monotonic()
        code, first_frame = run_script(browser, base, "first.jsonl", 600,
                                       " --frame-stats /tmp/frame-stats.json" if args.frame_stats else "")
        if args.frame_stats:
            try:
                pathlib.Path(args.frame_stats).write_bytes(
                    base64.b64decode(read_file_base64(browser, "/tmp/frame-stats.json")))
            except RuntimeError as error:
                failures.append(f"no frame statistics ({error})")
            heap = browser.evaluate("HEAPU8.length")
            print(f"browser_test: the WebAssembly heap is {heap / 2**20:.1f} MiB at the end of the first visit")
        played = time.monotonic() - start
        print(f"browser_test: first visit exit {code}, first frame at {first_frame} ms, "
              f"played in {played:.1f} s")
        if code != 0:
            failures.append(f"first visit: exit {code}: " + " | ".join(browser.console[-15:]))
        check_shots(browser, shots, failures, ["01-consent", "02-main-menu", "03-throwing", "04-firing",
                                               "05-painting", "06-camera-save", "07-library"])

        # The reload: the saved pot is there and is sold. The coins it brings
        # are learnt from the game's own complaint when none are given.
        (scripts / "second.jsonl").write_text(second_script(args.coins or "?"))
        console_before = len(browser.console)
        code, _ = run_script(browser, base, "second.jsonl", 600)
        coins = args.coins
        if coins is None:
            said = [line for line in browser.console[console_before:]
                    if 'MainMenu/TopBar/Coins/Number' in line and 'shows "' in line]
            if said:
                coins = said[-1].split('shows "', 1)[1].split('"', 1)[0]
        print(f"browser_test: after the reload exit {code}, coins {coins}")
        if code != (0 if args.coins else 3) or coins is None or not coins.isdigit() or int(coins) <= 0:
            failures.append(f"after the reload: exit {code}, coins {coins} (a sale brings some): "
                            + " | ".join(browser.console[-15:]))
            coins = None
        check_shots(browser, shots, failures, ["08-library-after-reload", "09-coins-collected"])

        # The second reload: the sale's coins must be there.
        if coins is not None:
            (scripts / "third.jsonl").write_text(third_script(coins))
            code, _ = run_script(browser, base, "third.jsonl", 300)
            print(f"browser_test: after the second reload exit {code}")
            if code != 0:
                failures.append(f"after the second reload: exit {code}: "
                                + " | ".join(browser.console[-15:]))
        # A phone's screen: twice the pixels of its CSS size. The page draws at
        # 1080 x 1920 and the banner keeps its share of the screen; the browser's
        # back closes what is open, as a phone's back key does.
        browser.call("Emulation.setDeviceMetricsOverride",
                     width=WIDTH, height=HEIGHT, deviceScaleFactor=2, mobile=True)
        (scripts / "sharp.jsonl").write_text(sharp_script())
        code, _ = run_script(browser, base, "sharp.jsonl", 300, during=back_gesture_on_settings)
        print(f"browser_test: at a pixel ratio of 2, the settings closed by the back gesture: exit {code}")
        if code != 0:
            failures.append(f"at a pixel ratio of 2, the back gesture: exit {code}: "
                            + " | ".join(browser.console[-15:]))
        check_shots(browser, shots, failures, ["10-main-menu-ratio-2"], ratio=2)
        browser.call("Emulation.setDeviceMetricsOverride",
                     width=WIDTH, height=HEIGHT, deviceScaleFactor=1, mobile=True)

        # A second tab on the same storage while the first still holds it.
        tab = browser.call("Target.createTarget", url=f"{base}index.html")
        refused = second_tab_refused(browser, tab["targetId"])
        print(f"browser_test: a second tab is refused: {refused}")
        if not refused:
            failures.append("a second tab on the same storage was not refused")
        page = browser.call("Page.captureScreenshot", format="png")
        shots["page"] = page["data"]
    finally:
        if args.verbose:
            print("\n".join("console: " + line[:300] for line in browser.console))
        browser.close()
        server.shutdown()
        shutil.rmtree(profile, ignore_errors=True)
    if args.shots:
        folder = pathlib.Path(args.shots)
        folder.mkdir(parents=True, exist_ok=True)
        for name, data in shots.items():
            (folder / f"web-{name}.png").write_bytes(base64.b64decode(data))
    for failure in failures:
        print("browser_test: FAILED: " + failure, file=sys.stderr)
    print("browser_test: " + ("passed" if not failures else f"{len(failures)} failures"))
    return 0 if not failures else 1


def second_tab_refused(browser, target_id):
    """Whether the other tab's page says it is refused (it holds no game)."""
    targets = json.load(urllib.request.urlopen(f"http://127.0.0.1:{browser.port}/json/list"))
    target = next((t for t in targets if t["id"] == target_id), None)
    if target is None:
        return False
    other = websocket.create_connection(target["webSocketDebuggerUrl"], timeout=30, suppress_origin=True)
    try:
        deadline = time.monotonic() + 60
        while time.monotonic() < deadline:
            other.send(json.dumps({"id": 1, "method": "Runtime.evaluate", "params": {
                "expression": "document.getElementById('status') && document.getElementById('status').textContent",
                "returnByValue": True}}))
            while True:
                message = json.loads(other.recv())
                if message.get("id") == 1:
                    break
            text = message.get("result", {}).get("result", {}).get("value") or ""
            if "another tab" in text:
                return True
            time.sleep(0.5)
        return False
    finally:
        other.close()


if __name__ == "__main__":
    sys.exit(main())
