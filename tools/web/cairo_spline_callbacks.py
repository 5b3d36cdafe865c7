#!/usr/bin/env python3
"""Makes cairo's curve flattening call its point callbacks as they are declared.

    tools/web/cairo_spline_callbacks.py CAIRO_SOURCE_FOLDER

Cairo 1.16 hands functions of two parameters (closure, point) to the spline
code, cast to its three-parameter callback (closure, point, tangent). C on a
desktop lets that pass; WebAssembly checks every indirect call's signature and
stops the program ("function signature mismatch") at the first curve filled
or stroked. Each such cast becomes a small function of the right signature
that calls the two-parameter one. A folder already changed is left as it is.
"""
import pathlib
import sys

TANGENT = "(void *closure, const cairo_point_t *point, const cairo_slope_t *tangent)"


def shim(name, call):
    return (f"static cairo_status_t\n{name} {TANGENT}\n{{\n    (void) tangent;\n    {call}\n}}\n\n")


EDITS = {
    "cairo-path-fill.c": [
        ("static cairo_status_t\n_cairo_filler_curve_to (",
         shim("_cairo_filler_spline_point", "return _cairo_filler_line_to (closure, point);")
         + "static cairo_status_t\n_cairo_filler_curve_to ("),
        ("(cairo_spline_add_point_func_t)_cairo_filler_line_to,", "_cairo_filler_spline_point,"),
    ],
    "cairo-path-in-fill.c": [
        ("static cairo_status_t\n_cairo_in_fill_curve_to (",
         shim("_cairo_in_fill_spline_point", "return _cairo_in_fill_line_to (closure, point);")
         + "static cairo_status_t\n_cairo_in_fill_curve_to ("),
        ("(cairo_spline_add_point_func_t)_cairo_in_fill_line_to,", "_cairo_in_fill_spline_point,"),
    ],
    "cairo-path-fixed.c": [
        ("static cairo_status_t\n_cpf_curve_to (",
         shim("_cpf_spline_point", "cpf_t *cpf = closure;\n    return cpf->line_to (cpf->closure, point);")
         + "static cairo_status_t\n_cpf_curve_to ("),
        ("(cairo_spline_add_point_func_t)cpf->line_to,\n\t\t\t      cpf->closure,",
         "_cpf_spline_point,\n\t\t\t      cpf,"),
    ],
    "cairo-path-stroke.c": [
        ("static cairo_status_t\n_cairo_stroker_curve_to (",
         shim("_cairo_stroker_spline_line_to", "return _cairo_stroker_line_to (closure, point);")
         + shim("_cairo_stroker_spline_line_to_dashed",
                "return _cairo_stroker_line_to_dashed (closure, point);")
         + "static cairo_status_t\n_cairo_stroker_curve_to ("),
        ("(cairo_spline_add_point_func_t) _cairo_stroker_line_to_dashed :\n\t(cairo_spline_add_point_func_t) _cairo_stroker_line_to;",
         "_cairo_stroker_spline_line_to_dashed :\n\t_cairo_stroker_spline_line_to;"),
        ("(cairo_spline_add_point_func_t) _cairo_stroker_line_to_dashed :\n\t(cairo_spline_add_point_func_t) _cairo_stroker_spline_to;",
         "_cairo_stroker_spline_line_to_dashed :\n\t_cairo_stroker_spline_to;"),
    ],
    "cairo-path-stroke-traps.c": [
        ("static cairo_status_t\ncurve_to_dashed (",
         shim("spline_line_to_dashed", "return line_to_dashed (closure, point);")
         + "static cairo_status_t\ncurve_to_dashed ("),
        ("func = (cairo_spline_add_point_func_t)line_to_dashed;", "func = spline_line_to_dashed;"),
    ],
}


def main():
    src = pathlib.Path(sys.argv[1]) / "src"
    for name, edits in EDITS.items():
        path = src / name
        text = path.read_text()
        if "(void) tangent;" in text:
            continue
        for old, new in edits:
            if text.count(old) != 1:
                print(f"cairo_spline_callbacks: {name}: the text to change is not there once: {old[:60]!r}",
                      file=sys.stderr)
                return 1
            text = text.replace(old, new)
        path.write_text(text)
    return 0


if __name__ == "__main__":
    sys.exit(main())
