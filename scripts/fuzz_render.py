#!/usr/bin/env python3
"""Render fuzz run: hostile numbers through the real main window.

Documents: starts from saved documents (the shipped templates, and one
document with a text, a star, a sphere, a picture, an SVG drawing, a video,
key frames, lights, a background picture and a camera, saved by the program
itself so that it holds every attribute the program writes). Each number of
each attribute, nested defines (lights, background, elements) included, and
each component of a list of numbers, is set in turn to 0, -0, -1, NaN, inf,
-inf, 1e30, -1e30, 1e-30, 2^31 and -2^31; besides these single changes,
documents with many numbers changed at once are drawn at random from the
seed. Each mutant is opened through File > Open by the driver (fuzz_render,
under Xvfb), which draws view frames until the whole document shows and
then one export frame.

Editors: each base document is opened and every numeric editor of the
property panel, the tool bars and the timeline is typed to 0, its edges,
past them and to numbers no editor takes, and every handle dragged off the
view, for every object (fuzz_render editors).

A driver that dies (abort, crash) or stays silent longer than the timeout
(a hang) is a finding: its input is kept in OUT/findings/ with the line the
driver printed last, and the run goes on with the next input in a new
driver. Prints the counts at the end; exits non-zero when there was a
finding. The run is repeatable: the same seed gives the same inputs in the
same order (OUT/seed.txt keeps the seed of the last run).

    xvfb-run -a -s "-screen 0 1280x1024x24" scripts/fuzz_render.py
        [--seconds T] [--seed S] [--jobs J] [--build DIR] [--out DIR]
        [--mode documents|editors|both] [--timeout S]
"""
import argparse
import html
import os
import random
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import threading
import time
import xml.etree.ElementTree as ET
import zlib
from collections import Counter

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

HOSTILE = ['0', '-0', '-1', 'nan', 'inf', '-inf', '1e30', '-1e30', '1e-30', '2147483648', '-2147483648']
NUMBER = re.compile(r'^\s*[-+]?(\d+\.?\d*|\.\d+)([eE][-+]?\d+)?\s*$')
SEPARATORS = re.compile(r'([,:|])')


# ---------------------------------------------------------------- the frame

def read_kvt(path):
    data = open(path, 'rb').read()
    text = zlib.decompress(data[4:]).decode('utf-8')
    return text.split('\0', 1)[0]


def write_kvt(path, xml):
    raw = xml.encode('utf-8')
    with open(path, 'wb') as f:
        f.write(struct.pack('>I', len(raw)) + zlib.compress(raw, 8))


# ---------------------------------------------------------------- the rich document

def png(path, w, h):
    rows = b''.join(b'\0' + b''.join(bytes((x * 255 // w, y * 255 // h, 128)) for x in range(w)) for y in range(h))

    def chunk(kind, body):
        return struct.pack('>I', len(body)) + kind + body + struct.pack('>I', zlib.crc32(kind + body) & 0xffffffff)
    with open(path, 'wb') as f:
        f.write(b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', w, h, 8, 2, 0, 0, 0)) +
                chunk(b'IDAT', zlib.compress(rows)) + chunk(b'IEND', b''))


def make_media(folder):
    os.makedirs(folder, exist_ok=True)
    png(os.path.join(folder, 'picture.png'), 64, 48)
    png(os.path.join(folder, 'backdrop.png'), 80, 45)
    with open(os.path.join(folder, 'drawing.svg'), 'w') as f:
        f.write('<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">'
                '<path d="M10 10 L90 10 L50 90 Z" fill="red" stroke="black" stroke-width="2"/>'
                '<circle cx="50" cy="40" r="15" fill="blue" transform="rotate(20 50 50) scale(1.1)"/></svg>')
    clip = os.path.join(folder, 'clip.mp4')
    result = subprocess.run(['ffmpeg', '-v', 'error', '-y', '-f', 'lavfi', '-i', 'testsrc=size=96x64:rate=10',
                             '-t', '1', '-pix_fmt', 'yuv420p', clip], capture_output=True)
    if result.returncode != 0 or not os.path.getsize(clip):
        sys.exit('ffmpeg could not make the video: ' + result.stderr.decode(errors='replace'))


def rich_define(media):
    m = lambda name: html.escape(os.path.join(media, name), quote=True)
    light = lambda n, ax, ay: html.escape(
        f"<light name='light{n}' color='255,240,220' speccolor='255,255,255' anglex='{ax}' angley='{ay}' enabled='1'/>",
        quote=True)
    gradient = html.escape("<custome type='0' angle='45' stops='0:1,0,0,1;0.5:0,1,0,0.5;1:0,0,1,1'/>", quote=True)
    layered = html.escape(f"{os.path.join(media, 'picture.png')}|<multexture texture1='{os.path.join(media, 'backdrop.png')}' "
                          "mode1='multiply' tile1='2,0.5'/>", quote=True)
    background = html.escape(f"<node type='backgroundnode' backgroundtype='image' backgroundimage='{m('backdrop.png')}'/>",
                             quote=True)
    return (
        f"<presentation size='640:360:Pixel:72:Pixel/Inch:1' light1=\"{light(1, 135, 45)}\" "
        f"light2=\"{light(2, 45, 30)}\" light3=\"{light(3, 200, -20)}\" background=\"{background}\">"
        "<slide id='1' name='main' anilen='3' camera_pos='5,4,130' camera_euler='-3,2,0' root_euler='0,5,0'>"
        "<node nodeid='2' name='Text' type='basenode' subtype='text' width='60' height='15' depth='1' pos='0,20,0' "
        "rotate='10,0,5' scale='1,1,1' use_euler='1' animatestyle='1' animatelen='2' reflection='1'>"
        "<textelement text='Hello' font='DejaVu Sans' fontsize='200' depth='6' type='1' bevel='3' bevelheight='0.5' "
        "bevelround='0.3' fillcolor='1,0.8,0.2' charspace='0.1' linespace='1.2' texteffect='2' texteffectvalue='1.5'/>"
        "<keyframe keypos='0.5' pos='0,10,0' rotate='0,30,0' scale='1.2,1.2,1'/>"
        "<keyframe keypos='1' pos='0,20,0'/></node>"
        "<node nodeid='3' name='Star' type='basenode' width='20' height='20' depth='4' pos='-40,-10,0' alpha='0.8'>"
        "<shapeelement shapetype='star' bevel='2' bevelheight='0.6' fillcolor='0.2,0.6,1' distort='1' distortint='30' "
        f"beveltexture=\"{gradient}\"/></node>"
        "<node nodeid='4' name='Sphere' type='basenode' width='16' height='16' depth='16' pos='40,-10,0'>"
        f"<shapeelement shapetype='sphere' fillcolor='0.9,0.2,0.2' filltexture='{m('picture.png')}' "
        "filltexturetransform='2,2,30,0.5,0.5' filltextureanimation='1,1,10,0,0'/></node>"
        f"<node nodeid='5' name='Picture' type='imagenode' image='{m('picture.png')}' width='24' height='18' pos='-20,-30,0'/>"
        f"<node nodeid='6' name='Drawing' type='basenode' width='20' height='20' depth='3' pos='20,-30,0'>"
        f"<shapeelement shapetype='svg' svgfile='{m('drawing.svg')}' bevel='1' bevelheight='0.4'/></node>"
        f"<node nodeid='7' name='Video' type='videonode' video='{m('clip.mp4')}' width='24' height='16' pos='0,-5,5' videoloop='1'/>"
        "<node nodeid='8' name='Solids' type='groupnode' pos='0,35,-10' scale='0.5,0.5,0.5'>"
        "<node nodeid='9' type='basenode' width='10' height='10' depth='10' pos='-50,0,0'>"
        "<shapeelement shapetype='roundcube' round='0.3' tess='12'/></node>"
        "<node nodeid='10' type='basenode' width='10' height='10' depth='10' pos='-30,0,0'>"
        f"<shapeelement shapetype='cylinder' sidenum='24' filltexture=\"{layered}\"/></node>"
        "<node nodeid='11' type='basenode' width='10' height='10' depth='10' pos='-10,0,0'>"
        "<shapeelement shapetype='cone'/></node>"
        "<node nodeid='12' type='basenode' width='12' height='12' depth='4' pos='10,0,0'>"
        "<shapeelement shapetype='tour' radius='0.3' tess='24'/></node>"
        "<node nodeid='13' type='basenode' width='14' height='8' depth='3' pos='30,0,0'>"
        "<shapeelement shapetype='arrow' headwidth='0.4' headheight='0.3' curve='0.5'/></node>"
        "<node nodeid='14' type='basenode' width='14' height='8' depth='3' pos='50,0,0'>"
        "<shapeelement shapetype='textshape' text='Ab' font='DejaVu Sans' bevel='1' bevelheight='0.3'/></node>"
        "<node nodeid='15' type='basenode' width='12' height='12' depth='3' pos='70,0,0'>"
        "<shapeelement shapetype='arc' startangle='30' sweeplength='250' bevel='4' bevelheight='0.5'/></node>"
        "</node>"
        "<keyframes type='0'><keyframe keypos='1.5' pos='3,2,125' rotate='-2,4,0'/></keyframes>"
        "</slide></presentation>")


# ---------------------------------------------------------------- mutations

def nested(value):
    return value.lstrip().startswith('<')


def numeric_slots(xml, path=()):
    """Every number of the define as (path, attribute, component): path leads
    through nested defines held in attributes."""
    slots = []
    try:
        root = ET.fromstring(xml)
    except ET.ParseError:
        return slots
    for index, element in enumerate(root.iter()):
        for name, value in element.attrib.items():
            if nested(value):
                slots += numeric_slots(value, path + ((index, name),))
                continue
            for part, token in enumerate(SEPARATORS.split(value)):
                if NUMBER.match(token):
                    slots.append((path, index, name, part))
    return slots


def mutate(xml, changes):
    """The define with each (path, element, attribute, part) -> value applied."""
    root = ET.fromstring(xml)
    elements = list(root.iter())
    here = [c for c in changes if not c[0][0]]
    deeper = {}
    for c in changes:
        if c[0][0]:
            deeper.setdefault(c[0][0][0], []).append(((c[0][0][1:], c[0][1], c[0][2], c[0][3]), c[1]))
    for (path, index, name, part), value in here:
        element = elements[index]
        tokens = SEPARATORS.split(element.attrib[name])
        tokens[part] = value
        element.set(name, ''.join(tokens))
    for (index, name), inner in deeper.items():
        element = elements[index]
        element.set(name, mutate(element.attrib[name], inner))
    return ET.tostring(root, encoding='unicode')


def single_mutants(base, xml):
    for slot in numeric_slots(xml):
        for value in HOSTILE:
            yield f'{base}:{slot}={value}', [(slot, value)]


def combined_mutant(xml, rng, n):
    slots = numeric_slots(xml)
    chosen = rng.sample(slots, min(n, len(slots)))
    return [(slot, rng.choice(HOSTILE)) for slot in chosen]


# ---------------------------------------------------------------- the driver

class Driver:
    """One fuzz_render process fed documents on its standard input."""

    def __init__(self, binary, env):
        self.proc = subprocess.Popen([binary, 'documents'], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                     stderr=subprocess.PIPE, env=env, text=True, bufsize=1)
        self.lines = []
        self.last = time.monotonic()
        self.lock = threading.Lock()
        self.reader = threading.Thread(target=self.read, daemon=True)
        self.reader.start()
        self.errors = []
        threading.Thread(target=lambda: self.errors.extend(self.proc.stderr), daemon=True).start()

    def read(self):
        for line in self.proc.stdout:
            with self.lock:
                self.lines.append(line.rstrip('\n'))
                self.last = time.monotonic()

    def run(self, path, timeout):
        """'opened', 'refused', 'crash' or 'hang', and the driver's last line."""
        with self.lock:
            self.lines.clear()
            self.last = time.monotonic()
        try:
            self.proc.stdin.write(path + '\n')
            self.proc.stdin.flush()
        except (BrokenPipeError, OSError):
            return 'crash', 'the driver had ended'
        while True:
            time.sleep(0.02)
            with self.lock:
                done = [l for l in self.lines if l.startswith('done ')]
                silent = time.monotonic() - self.last
                last = self.lines[-1] if self.lines else ''
            if done:
                return done[0].split(' ', 3)[2], ''
            if self.proc.poll() is not None:
                time.sleep(0.2)
                tail = ''.join(self.errors[-15:])
                return 'crash', f'exit {self.proc.returncode}; last line: {last}\n{tail}'
            if silent > timeout:
                self.kill()
                return 'hang', f'silent {timeout} s; last line: {last}'

    def kill(self):
        if self.proc.poll() is None:
            self.proc.kill()
            self.proc.wait()

    def close(self):
        try:
            self.proc.stdin.close()
            self.proc.wait(timeout=30)
        except Exception:
            self.kill()


def driver_env(out, job):
    env = dict(os.environ)
    env.setdefault('QT_QPA_PLATFORM', 'offscreen')
    env['NUV_WAIT_SCALE'] = '0.05'
    env['TMPDIR'] = os.path.join(out, f'tmp{job}')
    os.makedirs(env['TMPDIR'], exist_ok=True)
    return env


def describe(xml, change):
    """Where a change goes, as tag[index].attribute[part] through nested defines."""
    (path, index, name, part), value = change
    words = []
    for outer_index, outer_name in path:
        words.append(f'{list(ET.fromstring(xml).iter())[outer_index].tag}[{outer_index}].{outer_name}')
        xml = list(ET.fromstring(xml).iter())[outer_index].attrib[outer_name]
    words.append(f'{list(ET.fromstring(xml).iter())[index].tag}[{index}].{name}[{part}]')
    return ' > '.join(words) + f' = {value}'


def keep_finding(out, kind, name, xml, detail, seed, changes=()):
    folder = os.path.join(out, 'findings', kind)
    os.makedirs(folder, exist_ok=True)
    stem = os.path.join(folder, f'{len(os.listdir(folder)) // 2:04d}')
    write_kvt(stem + '.kvt', mutate(xml, changes) if changes else xml)
    with open(stem + '.txt', 'w') as f:
        f.write(f'{name}\nseed {seed}\n{detail}\nchanges:\n')
        f.writelines(f'  {describe(xml, c)}\n' for c in changes)


def run_documents(args, bases, deadline, seed, counts):
    rng = random.Random(seed)
    work = []
    for base, xml in bases:
        work += [(name, xml, changes) for name, changes in single_mutants(base, xml)]
    rng.shuffle(work)
    lock = threading.Lock()

    def next_input():
        with lock:
            if time.monotonic() > deadline:
                return None
            if work and rng.random() < 0.8:
                return work.pop()
            base, xml = rng.choice(bases)
            n = rng.choice([2, 5, 20, 1000])
            return f'{base}:combined {n} #{counts["inputs"]}', xml, combined_mutant(xml, rng, n)

    def job(index):
        env = driver_env(args.out, index)
        driver = Driver(args.binary, env)
        path = os.path.join(env['TMPDIR'], 'mutant.kvt')
        while True:
            item = next_input()
            if item is None:
                break
            name, xml, changes = item
            mutant = mutate(xml, changes)
            write_kvt(path, mutant)
            outcome, detail = driver.run(path, args.timeout)
            with lock:
                counts['inputs'] += 1
                counts[outcome] += 1
                if outcome in ('crash', 'hang'):
                    keep_finding(args.out, outcome, name, xml, detail, seed, changes)
                    print(f'{outcome}: {name}\n  {detail.splitlines()[0] if detail else ""}', flush=True)
            if outcome in ('crash', 'hang'):
                driver.kill()
                driver = Driver(args.binary, env)
        driver.close()

    threads = [threading.Thread(target=job, args=(i,)) for i in range(args.jobs)]
    for t in threads:
        t.start()
    for t in threads:
        t.join()


def run_editors(args, bases, deadline, seed, counts):
    rng = random.Random(seed)
    files = []
    for i, (base, xml) in enumerate(bases):
        path = os.path.join(args.out, 'bases', f'{i:03d}.kvt')
        files.append((base, xml, path))
    lock = threading.Lock()

    def job(index):
        env = driver_env(args.out, 100 + index)
        while time.monotonic() < deadline:
            with lock:
                base, xml, path = rng.choice(files)
                run_seed = rng.getrandbits(32)
                counts['inputs'] += 1
            proc = subprocess.Popen([args.binary, 'editors', path, str(run_seed)], stdout=subprocess.PIPE,
                                    stderr=subprocess.PIPE, env=env, text=True)
            last = {'line': '', 'time': time.monotonic()}
            errors = []
            threading.Thread(target=lambda: errors.extend(proc.stderr), daemon=True).start()

            def read():
                for line in proc.stdout:
                    last['line'], last['time'] = line.rstrip('\n'), time.monotonic()
            reader = threading.Thread(target=read, daemon=True)
            reader.start()
            outcome = None
            while proc.poll() is None:
                time.sleep(0.05)
                if time.monotonic() - last['time'] > args.timeout:
                    proc.kill()
                    proc.wait()
                    outcome = 'hang'
                if time.monotonic() > deadline + 600:
                    proc.kill()
                    proc.wait()
                    outcome = outcome or 'unfinished'
            reader.join(timeout=5)
            if outcome is None:
                outcome = 'driven' if proc.returncode == 0 and last['line'].startswith('done ') else 'crash'
            with lock:
                counts[outcome] += 1
                if outcome in ('crash', 'hang'):
                    detail = f'exit {proc.returncode}; last line: {last["line"]}\n' + ''.join(errors[-15:])
                    keep_finding(args.out, 'editor-' + outcome, f'{base} editors seed {run_seed}', xml, detail, seed)
                    print(f'{outcome}: {base} editors seed {run_seed}\n  last line: {last["line"]}', flush=True)

    threads = [threading.Thread(target=job, args=(i,)) for i in range(args.jobs)]
    for t in threads:
        t.start()
    for t in threads:
        t.join()


def saved_by_program(binary, out, source_xml):
    """The define as the program saves it, every attribute it writes there."""
    source = os.path.join(out, 'rich-source.kvt')
    saved = os.path.join(out, 'rich.kvt')
    write_kvt(source, source_xml)
    env = driver_env(out, 'save')
    result = subprocess.run([binary, 'save', source, saved], capture_output=True, text=True, env=env, timeout=600)
    if result.returncode != 0 or not os.path.exists(saved):
        sys.exit('the program could not save the rich document:\n' + result.stdout + result.stderr)
    return read_kvt(saved)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    parser.add_argument('--seconds', type=float, default=600)
    parser.add_argument('--seed', type=int, default=None)
    parser.add_argument('--jobs', type=int, default=max(1, (os.cpu_count() or 2) // 2))
    parser.add_argument('--build', default=os.path.join(ROOT, 'build'))
    parser.add_argument('--out', default=None)
    parser.add_argument('--mode', choices=['documents', 'editors', 'both'], default='both')
    parser.add_argument('--timeout', type=float, default=120, help='seconds a driver may stay silent')
    args = parser.parse_args()
    args.out = os.path.abspath(args.out or os.path.join(args.build, 'fuzz', 'render'))
    args.binary = os.path.join(args.build, 'bin', 'tests', 'fuzz_render')
    if not os.path.exists(args.binary):
        sys.exit(f'no driver at {args.binary}: build first (cmake --build {args.build} --target fuzz_render)')
    if not os.environ.get('DISPLAY'):
        sys.exit('the view needs an X server: run under xvfb-run')
    seed = args.seed if args.seed is not None else random.SystemRandom().getrandbits(32)
    os.makedirs(args.out, exist_ok=True)
    with open(os.path.join(args.out, 'seed.txt'), 'w') as f:
        f.write(f'{seed}\n')

    media = os.path.join(args.out, 'media')
    make_media(media)
    bases = [('rich', saved_by_program(args.binary, args.out, rich_define(media)))]
    templates = os.path.join(args.build, 'SharedSupport', 'media', 'template')
    for folder, _, names in sorted(os.walk(templates)):
        for name in sorted(names):
            if name.endswith('.kvt'):
                path = os.path.join(folder, name)
                bases.append((os.path.relpath(path, templates), read_kvt(path)))
    os.makedirs(os.path.join(args.out, 'bases'), exist_ok=True)
    for i, (_, xml) in enumerate(bases):
        write_kvt(os.path.join(args.out, 'bases', f'{i:03d}.kvt'), xml)

    print(f'seed {seed}, {len(bases)} base documents, {args.jobs} jobs, {args.seconds:.0f} s', flush=True)
    counts = Counter()
    start = time.monotonic()
    modes = ['documents', 'editors'] if args.mode == 'both' else [args.mode]
    share = args.seconds / len(modes)
    for i, mode in enumerate(modes):
        deadline = start + share * (i + 1)
        (run_documents if mode == 'documents' else run_editors)(args, bases, deadline, seed, counts)
    findings = counts['crash'] + counts['hang']
    print(f'{counts["inputs"]} inputs in {time.monotonic() - start:.0f} s: ' +
          ', '.join(f'{k} {v}' for k, v in sorted(counts.items()) if k != 'inputs'), flush=True)
    print(f'findings: {findings}' + (f' (kept in {args.out}/findings)' if findings else ''))
    sys.exit(1 if findings else 0)


if __name__ == '__main__':
    main()
