#!/usr/bin/python3
"""Writes the particle files that the particle tests read: a soft spark picture, a file that names it, and one
that carries a picture of its own inside (base64 of the gzip'd PNG). Run it again after changing a fixture."""
import base64
import gzip
import io
import pathlib

import cairo

HERE = pathlib.Path(__file__).resolve().parent


def picture(size, rgb):
    surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, size, size)
    ctx = cairo.Context(surface)
    ctx.set_source_rgb(*rgb)
    ctx.paint()
    out = io.BytesIO()
    surface.write_to_png(out)
    return out.getvalue()


def plist(entries):
    lines = ['<?xml version="1.0" encoding="UTF-8"?>',
             '<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">',
             '<plist version="1.0">', '<dict>']
    for key, value in entries.items():
        lines.append(f'\t<key>{key}</key>')
        if isinstance(value, str):
            lines.append(f'\t<string>{value}</string>')
        elif isinstance(value, int):
            lines.append(f'\t<integer>{value}</integer>')
        else:
            lines.append(f'\t<real>{value}</real>')
    lines += ['</dict>', '</plist>', '']
    return '\n'.join(lines)


# Ten white particles a second, living a second each, flying right at 100 units a second; stops after 0.5 s.
BURST = {
    'maxParticles': 10, 'duration': 0.5, 'emitterType': 0, 'positionType': 0,
    'particleLifespan': 1.0, 'particleLifespanVariance': 0.0,
    'angle': 0.0, 'angleVariance': 0.0, 'speed': 100.0, 'speedVariance': 0.0,
    'sourcePositionx': 160.0, 'sourcePositiony': 120.0,
    'sourcePositionVariancex': 0.0, 'sourcePositionVariancey': 0.0,
    'startColorRed': 1.0, 'startColorGreen': 1.0, 'startColorBlue': 1.0, 'startColorAlpha': 1.0,
    'finishColorRed': 1.0, 'finishColorGreen': 1.0, 'finishColorBlue': 1.0, 'finishColorAlpha': 0.0,
    'startParticleSize': 16.0, 'startParticleSizeVariance': 0.0,
    'finishParticleSize': 8.0, 'finishParticleSizeVariance': 0.0,
    'gravityx': 0.0, 'gravityy': -50.0,
    'radialAcceleration': 0.0, 'tangentialAcceleration': 0.0,
    'blendFuncSource': 770, 'blendFuncDestination': 1,
    'textureFileName': 'spark.png',
}

# A circling emitter whose picture is inside the file.
SWIRL = {
    'maxParticles': 400, 'duration': -1.0, 'emitterType': 1, 'positionType': 2,
    'particleLifespan': 2.0, 'particleLifespanVariance': 0.5,
    'angle': 90.0, 'angleVariance': 30.0,
    'maxRadius': 60.0, 'maxRadiusVariance': 0.0, 'minRadius': 10.0, 'minRadiusVariance': 0.0,
    'rotatePerSecond': 180.0, 'rotatePerSecondVariance': 0.0,
    'startColorRed': 1.0, 'startColorGreen': 0.8, 'startColorBlue': 0.2, 'startColorAlpha': 1.0,
    'startColorVarianceRed': 0.0, 'startColorVarianceGreen': 0.2, 'startColorVarianceBlue': 0.0,
    'startColorVarianceAlpha': 0.0,
    'finishColorRed': 1.0, 'finishColorGreen': 0.2, 'finishColorBlue': 0.0, 'finishColorAlpha': 0.0,
    'startParticleSize': 12.0, 'startParticleSizeVariance': 4.0, 'finishParticleSize': -1.0,
    'rotationStart': 0.0, 'rotationStartVariance': 180.0, 'rotationEnd': 360.0,
    'blendFuncSource': 1, 'blendFuncDestination': 772,
    'textureFileName': 'swirl_embedded.png',
    'textureImageData': base64.b64encode(gzip.compress(picture(8, (1, 1, 1)), mtime=0)).decode('ascii'),
}

(HERE / 'spark.png').write_bytes(picture(8, (1, 1, 1)))
(HERE / 'burst.plist').write_text(plist(BURST))
(HERE / 'swirl.plist').write_text(plist(SWIRL))
