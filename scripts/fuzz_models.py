#!/usr/bin/env python3
"""Mutation run of model import: makes a handful of small valid models of
several formats (OBJ, STL, PLY, OFF, glTF, GLB, 3DS, FBX, Collada, DirectX),
mutates each many times (bit flips, odd numbers, cut, dropped and repeated
stretches) and loads every mutant through the program's own model path
(NuvModel::load, which runs the model library in its helper process). The
loading processes must stay alive through every input.

Prints how many inputs were run and what became of them: read, refused by
the library, and the faults the helper process took (crashes, endless
loops, memory blow-ups); those inputs are kept in OUT/findings/<kind>/.
Exits non-zero when a loading process died.

With --pictures it runs the pictures a model's texture can be instead
(PNG, JPEG, BMP, TGA, TIFF, WebP, GIF, made by ImageMagick), read as the
program reads textures: in its own process.

    scripts/fuzz_models.py [--pictures] [--count N] [--seed S] [--seconds T]
                           [--jobs J] [--build DIR] [--out DIR]

Needs a build (cmake --build build): the engine and nuvmodelreader.
"""
import argparse
import base64
import concurrent.futures
import json
import os
import random
import re
import shutil
import struct
import subprocess
import sys
import zlib
from collections import Counter, defaultdict

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# ---------------------------------------------------------------- seeds

V = [(-1, -1, -1), (1, -1, -1), (1, 1, -1), (-1, 1, -1), (-1, -1, 1), (1, -1, 1), (1, 1, 1), (-1, 1, 1)]
Q = [(0, 3, 2, 1), (4, 5, 6, 7), (0, 1, 5, 4), (1, 2, 6, 5), (2, 3, 7, 6), (3, 0, 4, 7)]
T = [t for q in Q for t in ((q[0], q[1], q[2]), (q[0], q[2], q[3]))]


def normal(t):
    a, b, c = [V[i] for i in t]
    u = [b[k] - a[k] for k in range(3)]
    v = [c[k] - a[k] for k in range(3)]
    return (u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0])


def chunk3ds(cid, body):
    return struct.pack('<HI', cid, 6 + len(body)) + body


def cube_3ds():
    cstr = lambda s: s.encode() + b'\0'
    faces = chunk3ds(0x4120, struct.pack('<H', len(T)) + b''.join(struct.pack('<4H', *t, 0) for t in T) +
                     chunk3ds(0x4130, cstr('paint') + struct.pack('<H', len(T)) +
                              b''.join(struct.pack('<H', i) for i in range(len(T)))))
    mesh = chunk3ds(0x4100, chunk3ds(0x4110, struct.pack('<H', 8) + b''.join(struct.pack('<3f', *p) for p in V)) +
                    chunk3ds(0x4140, struct.pack('<H', 8) +
                             b''.join(struct.pack('<2f', (p[0] + 1) / 2, (p[1] + 1) / 2) for p in V)) + faces)
    material = chunk3ds(0xAFFF, chunk3ds(0xA000, cstr('paint')) +
                        chunk3ds(0xA020, chunk3ds(0x0011, bytes([200, 50, 50]))) +
                        chunk3ds(0xA200, chunk3ds(0xA300, cstr('CUBE.PNG'))))
    editor = chunk3ds(0x3D3D, chunk3ds(0x3D3E, struct.pack('<I', 3)) + material + chunk3ds(0x4000, cstr('cube') + mesh))
    return chunk3ds(0x4D4D, chunk3ds(0x0002, struct.pack('<I', 3)) + editor)


def fbx_property(kind, value):
    if kind == 'I':
        return b'I' + struct.pack('<i', value)
    if kind == 'L':
        return b'L' + struct.pack('<q', value)
    if kind == 'S':
        b = value.encode('latin1')
        return b'S' + struct.pack('<I', len(b)) + b
    if kind == 'd':
        return b'd' + struct.pack('<III', len(value), 0, 8 * len(value)) + struct.pack('<%dd' % len(value), *value)
    if kind == 'i':
        # The index array deflated, as exporters write large arrays.
        raw = struct.pack('<%di' % len(value), *value)
        packed = zlib.compress(raw)
        return b'i' + struct.pack('<III', len(value), 1, len(packed)) + packed
    raise ValueError(kind)


def fbx_node(node, offset):
    name, props, kids = node
    plist = b''.join(fbx_property(*p) for p in props)
    body = plist
    at = offset + 13 + len(name) + len(plist)
    for kid in kids:
        k = fbx_node(kid, at)
        body += k
        at += len(k)
    if kids:
        body += b'\0' * 13
    end = offset + 13 + len(name) + len(body)
    return struct.pack('<IIIB', end, len(props), len(plist), len(name)) + name.encode() + body


def cube_fbx():
    polygons = [i for q in Q for i in q[:3] + (-q[3] - 1,)]
    tree = [
        ("FBXHeaderExtension", [], [("FBXHeaderVersion", [('I', 1003)], []), ("FBXVersion", [('I', 7400)], [])]),
        ("GlobalSettings", [], [("Version", [('I', 1000)], [])]),
        ("Objects", [], [
            ("Geometry", [('L', 100), ('S', "cube\x00\x01Geometry"), ('S', "Mesh")], [
                ("Vertices", [('d', [float(c) for p in V for c in p])], []),
                ("PolygonVertexIndex", [('i', polygons)], []),
                ("GeometryVersion", [('I', 124)], [])]),
            ("Model", [('L', 200), ('S', "cube\x00\x01Model"), ('S', "Mesh")], [("Version", [('I', 232)], [])]),
        ]),
        ("Connections", [], [("C", [('S', "OO"), ('L', 100), ('L', 200)], []),
                             ("C", [('S', "OO"), ('L', 200), ('L', 0)], [])]),
    ]
    data = b'Kaydara FBX Binary  \x00\x1a\x00' + struct.pack('<I', 7400)
    for node in tree:
        data += fbx_node(node, len(data))
    return data + b'\0' * 13 + b'\0' * 160


def cube_gltf(binary):
    buf = b''.join(struct.pack('<3f', *p) for p in V) + b''.join(struct.pack('<3H', *t) for t in T)
    g = {"asset": {"version": "2.0"}, "scene": 0, "scenes": [{"nodes": [0]}], "nodes": [{"mesh": 0}],
         "meshes": [{"primitives": [{"attributes": {"POSITION": 0}, "indices": 1, "material": 0}]}],
         "materials": [{"pbrMetallicRoughness": {"baseColorFactor": [0.2, 0.8, 0.2, 1]}}],
         "buffers": [{"byteLength": len(buf)}],
         "bufferViews": [{"buffer": 0, "byteLength": 96}, {"buffer": 0, "byteOffset": 96, "byteLength": 72}],
         "accessors": [{"bufferView": 0, "componentType": 5126, "count": 8, "type": "VEC3",
                        "min": [-1, -1, -1], "max": [1, 1, 1]},
                       {"bufferView": 1, "componentType": 5123, "count": 36, "type": "SCALAR"}]}
    if not binary:
        g["buffers"][0]["uri"] = "data:application/octet-stream;base64," + base64.b64encode(buf).decode()
        return json.dumps(g, separators=(',', ':')).encode()
    js = json.dumps(g, separators=(',', ':')).encode()
    js += b' ' * (-len(js) % 4)
    buf += b'\0' * (-len(buf) % 4)
    body = struct.pack('<I4s', len(js), b'JSON') + js + struct.pack('<I4s', len(buf), b'BIN\0') + buf
    return struct.pack('<4sII', b'glTF', 2, 12 + len(body)) + body


def seeds():
    """Name -> bytes of each seed model, a cube in every format."""
    ply = ('ply\nformat %s 1.0\nelement vertex 8\nproperty float x\nproperty float y\nproperty float z\n'
           'element face 6\nproperty list uchar int vertex_indices\nend_header\n')
    return {
        'cube.obj': ('mtllib cube.mtl\nusemtl paint\n' + ''.join('v %d %d %d\n' % p for p in V) +
                     'vt 0 0\nvt 1 0\nvt 1 1\nvt 0 1\n' +
                     ''.join('f %s\n' % ' '.join('%d/%d' % (i + 1, k + 1) for k, i in enumerate(q)) for q in Q)).encode(),
        'cube_ascii.stl': ('solid cube\n' + ''.join(
            'facet normal %g %g %g\nouter loop\n%sendloop\nendfacet\n' %
            (normal(t) + (''.join('vertex %d %d %d\n' % V[i] for i in t),)) for t in T) + 'endsolid cube\n').encode(),
        'cube_binary.stl': b'\0' * 80 + struct.pack('<I', len(T)) + b''.join(
            struct.pack('<12fH', *normal(t), *V[t[0]], *V[t[1]], *V[t[2]], 0) for t in T),
        'cube_ascii.ply': (ply % 'ascii' + ''.join('%d %d %d\n' % p for p in V) +
                           ''.join('4 %d %d %d %d\n' % q for q in Q)).encode(),
        'cube_binary.ply': (ply % 'binary_little_endian').encode() + b''.join(struct.pack('<3f', *p) for p in V) +
                           b''.join(struct.pack('<B4i', 4, *q) for q in Q),
        'cube.off': ('OFF\n8 6 0\n' + ''.join('%d %d %d\n' % p for p in V) +
                     ''.join('4 %d %d %d %d\n' % q for q in Q)).encode(),
        'cube.gltf': cube_gltf(False),
        'cube.glb': cube_gltf(True),
        'cube.3ds': cube_3ds(),
        'cube.fbx': cube_fbx(),
        'cube.dae': ('<?xml version="1.0"?>\n<COLLADA xmlns="http://www.collada.org/2005/11/COLLADASchema" '
                     'version="1.4.1"><asset><up_axis>Y_UP</up_axis></asset>\n<library_geometries><geometry id="g">'
                     '<mesh>\n<source id="p"><float_array id="pa" count="24">%s</float_array>\n<technique_common>'
                     '<accessor source="#pa" count="8" stride="3"><param name="X" type="float"/><param name="Y" '
                     'type="float"/><param name="Z" type="float"/></accessor></technique_common></source>\n'
                     '<vertices id="v"><input semantic="POSITION" source="#p"/></vertices>\n<triangles count="12">'
                     '<input semantic="VERTEX" source="#v" offset="0"/><p>%s</p></triangles>\n</mesh></geometry>'
                     '</library_geometries>\n<library_visual_scenes><visual_scene id="s"><node id="n">'
                     '<instance_geometry url="#g"/></node></visual_scene></library_visual_scenes>\n'
                     '<scene><instance_visual_scene url="#s"/></scene>\n</COLLADA>\n' %
                     (' '.join('%d %d %d' % p for p in V), ' '.join('%d %d %d' % t for t in T))).encode(),
        'cube.x': ('xof 0303txt 0032\nMesh cube {\n8;\n' + ',\n'.join('%d;%d;%d;' % p for p in V) + ';\n12;\n' +
                   ',\n'.join('3;%d,%d,%d;' % t for t in T) + ';\n}\n').encode(),
    }


def picture_seeds(scratch):
    """Name -> bytes of a small picture in each format a texture can be."""
    out = {}
    for ext in ('png', 'jpg', 'bmp', 'tga', 'tif', 'webp', 'gif'):
        path = os.path.join(scratch, 'picture.' + ext)
        # Plain (not run-length) TGA: the kind Qt's reader takes.
        subprocess.check_call(['convert', '-size', '24x16', 'gradient:red-blue', '-fill', 'yellow',
                               '-draw', 'circle 8,8 8,4'] + (['-compress', 'None'] if ext == 'tga' else []) + [path])
        data = open(path, 'rb').read()
        if ext == 'tga':  # with the version 2 footer Qt's reader asks for
            data += b'\0' * 8 + b'TRUEVISION-XFILE.\0'
        out['picture.' + ext] = data
    return out


# Files the seeds refer to, put beside every mutant.
SIDE_FILES = {'cube.mtl': b'newmtl paint\nKd 0.8 0.2 0.2\nd 1\nmap_Kd cube.png\n'}

# ---------------------------------------------------------------- mutation

INTS = [0, 1, 0x7F, 0x80, 0xFF, 0xFFFF, 0x7FFFFFFF, 0x80000000, 0xFFFFFFFF, 1 << 20, 1 << 28]
FLOATS = [float('inf'), float('-inf'), float('nan'), 3.0e38, -3.0e38, 1e-38, 0.0]
WORDS = [b'0', b'-1', b'4294967295', b'2147483648', b'1000000000', b'99999999999', b'1e38', b'-1e38',
         b'nan', b'inf', b'-inf', b'']
NUMBER = re.compile(rb'-?\d+(?:\.\d+)?(?:e-?\d+)?')


def mutate(data, rng):
    data = bytearray(data)
    for _ in range(rng.randint(1, 3)):
        if not data:
            break
        op = rng.randrange(8)
        at = rng.randrange(len(data))
        if op == 0:  # flip bits
            for _ in range(rng.randint(1, 4)):
                data[rng.randrange(len(data))] ^= 1 << rng.randrange(8)
        elif op == 1:  # an odd byte
            data[at] = rng.choice([0x00, 0xFF, 0x7F, 0x80, 0x01, 0x20, 0x0A])
        elif op == 2:  # an odd 32-bit integer or float
            word = struct.pack('<I', rng.choice(INTS)) if rng.random() < 0.5 else struct.pack('<f', rng.choice(FLOATS))
            data[at:at + 4] = word
        elif op == 3:  # cut short
            del data[at:]
        elif op == 4:  # a stretch dropped
            del data[at:at + rng.randint(1, 64)]
        elif op == 5:  # a stretch repeated
            piece = data[at:at + rng.randint(1, 64)]
            where = rng.randrange(len(data))
            data[where:where] = piece * rng.randint(1, 4)
        elif op == 6:  # an odd number in a text format
            numbers = list(NUMBER.finditer(bytes(data)))
            if numbers:
                m = rng.choice(numbers)
                data[m.start():m.end()] = rng.choice(WORDS)
        else:  # random bytes
            data[at:at + 4] = bytes(rng.randrange(256) for _ in range(rng.randint(1, 4)))
    return bytes(data)


def fix_png_crcs(data):
    """A mutated PNG with its chunks' checksums made right again, so the
    decoder looks past them; what no longer parses stays as it is."""
    if not data.startswith(b'\x89PNG\r\n\x1a\n'):
        return data
    out, at = bytearray(data[:8]), 8
    while at + 12 <= len(data):
        length = struct.unpack('>I', data[at:at + 4])[0]
        end = at + 12 + length
        if end > len(data):
            break
        body = data[at + 4:end - 4]
        out += data[at:at + 4] + body + struct.pack('>I', zlib.crc32(body) & 0xFFFFFFFF)
        at = end
    return bytes(out + data[at:])


# ---------------------------------------------------------------- run

def build_driver(build):
    """Compiles tests/fuzz/load_models.cpp against the built engine, into
    build/bin/fuzz (beside the helper's folder, where the engine finds it)."""
    driver = os.path.join(build, 'bin', 'fuzz', 'load_models')
    source = os.path.join(ROOT, 'tests', 'fuzz', 'load_models.cpp')
    engine = os.path.join(build, 'lib', 'libNuvEngine.so')
    if not os.path.exists(engine) or not os.path.exists(os.path.join(build, 'bin', 'nuvmodelreader')):
        sys.exit('build the engine and nuvmodelreader first: cmake --build %s' % build)
    if os.path.exists(driver) and os.path.getmtime(driver) > max(os.path.getmtime(source), os.path.getmtime(engine)):
        return driver
    os.makedirs(os.path.dirname(driver), exist_ok=True)
    includes = []
    for base, dirs, _ in os.walk(os.path.join(ROOT, 'engine')):
        includes.append('-I' + base)
    flags = subprocess.check_output(['pkg-config', '--cflags', '--libs', 'Qt5Gui', 'Qt5Xml', 'OGRE'], text=True).split()
    subprocess.check_call(['g++', '-std=c++17', '-O1', '-fPIC', *includes, source, '-o', driver,
                           '-L' + os.path.dirname(engine), '-lNuvEngine', '-Wl,-rpath,' + os.path.dirname(engine),
                           *flags])
    return driver


KINDS = [('crash', 'crashed'), ('hang', 'found no end'), ('memory', 'needs more than'),
         ('too large', 'larger than the')]


def kind_of(status, detail):
    if status == 'ok':
        return 'read'
    for kind, words in KINDS:
        if words in detail:
            return kind
    return 'refused'


def main():
    ap = argparse.ArgumentParser(description=__doc__.split('\n\n')[0])
    ap.add_argument('--pictures', action='store_true', help='texture pictures instead of models')
    ap.add_argument('--count', type=int, default=500, help='mutants per seed (default 500)')
    ap.add_argument('--seed', type=int, default=1, help='random seed (default 1)')
    ap.add_argument('--seconds', type=int, default=5, help='time limit of one model read (default 5)')
    ap.add_argument('--jobs', type=int, default=4, help='loading processes at once (default 4)')
    ap.add_argument('--build', default=os.path.join(ROOT, 'build'))
    ap.add_argument('--out', default=None, help='work folder (default BUILD/fuzz/models)')
    args = ap.parse_args()
    out = args.out or os.path.join(args.build, 'fuzz', 'pictures' if args.pictures else 'models')
    driver = build_driver(args.build)

    shutil.rmtree(out, ignore_errors=True)
    inputs = os.path.join(out, 'inputs')
    os.makedirs(inputs)
    for name, data in SIDE_FILES.items():
        open(os.path.join(inputs, name), 'wb').write(data)
    rng = random.Random(args.seed)
    files = []
    made = picture_seeds(out) if args.pictures else seeds()
    for name, data in sorted(made.items()):
        stem, ext = os.path.splitext(name)
        path = os.path.join(inputs, name)
        open(path, 'wb').write(data)
        files.append(path)
        for i in range(args.count):
            path = os.path.join(inputs, '%s_%04d%s' % (stem, i, ext))
            mutant = mutate(data, rng)
            open(path, 'wb').write(fix_png_crcs(mutant) if ext == '.png' else mutant)
            files.append(path)

    # Each loading process takes a share of the inputs, interleaved so slow
    # formats spread over all of them. A process that dies is counted, and
    # a fresh one goes on after the input it died on.
    mode = ['--pictures'] if args.pictures else []
    env = dict(os.environ, QT_QPA_PLATFORM='offscreen')

    def run_share(share):
        results, deaths = {}, []
        while share:
            try:
                # Every read ends within its time limit; a process far past
                # all of them hangs in itself.
                proc = subprocess.run([driver, str(args.seconds)] + mode, input='\n'.join(share) + '\n',
                                      capture_output=True, text=True, env=env,
                                      timeout=len(share) * (args.seconds + 5))
                text, code = proc.stdout, proc.returncode
            except subprocess.TimeoutExpired as e:
                text, code = (e.stdout or b'').decode() if isinstance(e.stdout, bytes) else (e.stdout or ''), 'hang'
            # Only newlines end a line: a reason may quote other breaks from the file.
            lines = text.rstrip('\n').split('\n') if text else []
            finished = bool(lines) and lines[-1] == 'done' and code == 0
            for line in lines[:-1] if finished else lines:
                file, status, detail = (line.split('\t') + ['', ''])[:3]
                results[file] = (status, detail)
            if finished:
                break
            culprit = share[min(len(lines), len(share) - 1)]
            deaths.append((culprit, code))
            share = share[len(lines) + 1:]
        return results, deaths

    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        outcomes = list(pool.map(run_share, [files[j::args.jobs] for j in range(args.jobs)]))
    results, deaths = {}, []
    for r, d in outcomes:
        results.update(r)
        deaths += d
    for culprit, code in deaths:
        print('a loading process died (exit %s) on %s' % (code, culprit))
        keep = os.path.join(out, 'findings', 'program-died')
        os.makedirs(keep, exist_ok=True)
        shutil.copy(culprit, keep)
    alive = not deaths

    # What became of each input, by format.
    table = defaultdict(Counter)
    reasons = Counter()
    for file, (status, detail) in results.items():
        ext = os.path.splitext(file)[1] + (' bin' if '_binary' in file else ' ascii' if '_ascii' in file else '')
        kind = kind_of(status, detail)
        table[ext][kind] += 1
        if kind != 'read':
            reasons[re.sub(r'\d+', 'N', detail)[:90]] += 1
        if kind not in ('read', 'refused'):
            keep = os.path.join(out, 'findings', kind.replace(' ', '-'))
            os.makedirs(keep, exist_ok=True)
            shutil.copy(file, keep)
    kinds = ['read', 'refused'] + [k for k, _ in KINDS]
    print('%-12s %7s' % ('format', 'inputs') + ''.join('%10s' % k for k in kinds))
    for ext in sorted(table):
        print('%-12s %7d' % (ext, sum(table[ext].values())) + ''.join('%10d' % table[ext][k] for k in kinds))
    total = Counter()
    for c in table.values():
        total.update(c)
    print('%-12s %7d' % ('all', len(results)) + ''.join('%10d' % total[k] for k in kinds))
    if not args.pictures:
        print('\nmost frequent reasons:')
        for reason, n in reasons.most_common(12):
            print('%6d  %s' % (n, reason))
    unread = [name for name in made if results.get(os.path.join(inputs, name), ('',))[0] != 'ok']
    if unread:
        print('\nseeds that did not read: %s' % ', '.join(unread))
    print('\n%d inputs, %d read through the program\'s path; loading processes %s' %
          (len(files), len(results), 'all alive' if alive else 'died %d times' % len(deaths)))
    print('faults the helper took are kept in %s' % os.path.join(out, 'findings'))
    return 0 if alive and len(results) == len(files) and not unread else 1


if __name__ == '__main__':
    sys.exit(main())
