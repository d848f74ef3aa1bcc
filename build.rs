//! Compiles the C++ engine under `src/` and `platform/` into a static library
//! and links it, with the C++ compiler named by `CXX` (default `c++`).

use std::env;
use std::fs;
use std::path::{Path, PathBuf};
use std::process::{exit, Command};
use std::sync::atomic::{AtomicUsize, Ordering};
use std::thread;

fn main() {
    let root = PathBuf::from(env::var_os("CARGO_MANIFEST_DIR").expect("CARGO_MANIFEST_DIR"));
    let out_dir = PathBuf::from(env::var_os("OUT_DIR").expect("OUT_DIR"));
    // The engine's sources, not the Rust files beside them in `src/`: editing
    // the bridge must not recompile the engine. A C++ file new to `src/` is
    // seen once any listed file changes.
    for dir in ["platform", "include"] {
        println!("cargo:rerun-if-changed={}", root.join(dir).display());
    }
    for entry in fs::read_dir(root.join("src")).into_iter().flatten().flatten() {
        let path = entry.path();
        if path.extension().is_some_and(|ext| ext == "cpp" || ext == "hpp") {
            println!("cargo:rerun-if-changed={}", path.display());
        }
    }
    for var in ["CXX", "CXXFLAGS", "AR", "SCRIVET_CXX_RUNTIME"] {
        println!("cargo:rerun-if-env-changed={var}");
    }

    let mut sources = Vec::new();
    for dir in ["src", "platform"] {
        collect_sources(&root.join(dir), &mut sources);
    }
    sources.sort();

    let cxx = env::var("CXX").unwrap_or_else(|_| "c++".to_owned());
    let flags = compile_flags(&root);
    let objects: Vec<PathBuf> = (0..sources.len())
        .map(|i| {
            out_dir.join(format!(
                "{i}-{}.o",
                sources[i].file_stem().unwrap().to_string_lossy()
            ))
        })
        .collect();

    // Each worker takes the next file, largest first so that the longest
    // compiles start early, until none is left. A compiler that cannot be
    // started at all ends the build.
    let mut order: Vec<usize> = (0..sources.len()).collect();
    order.sort_by_key(|&i| {
        std::cmp::Reverse(fs::metadata(&sources[i]).map_or(0, |meta| meta.len()))
    });
    let next = AtomicUsize::new(0);
    let workers = thread::available_parallelism()
        .map_or(4, |n| n.get())
        .min(sources.len().max(1));
    let mut failures: Vec<(usize, String)> = thread::scope(|scope| {
        let handles: Vec<_> = (0..workers)
            .map(|_| {
                scope.spawn(|| {
                    let mut failed = Vec::new();
                    loop {
                        let Some(&i) = order.get(next.fetch_add(1, Ordering::Relaxed)) else {
                            return failed;
                        };
                        let output = Command::new(&cxx)
                            .args(&flags)
                            .arg("-c")
                            .arg(&sources[i])
                            .arg("-o")
                            .arg(&objects[i])
                            .output()
                            .unwrap_or_else(|err| {
                                fatal(&missing_tool("a C++20 compiler", &cxx, "CXX", &err))
                            });
                        if !output.status.success() {
                            failed.push((i, String::from_utf8_lossy(&output.stderr).into_owned()));
                        }
                    }
                })
            })
            .collect();
        handles
            .into_iter()
            .flat_map(|handle| handle.join().unwrap())
            .collect()
    });
    if !failures.is_empty() {
        failures.sort_by_key(|(i, _)| *i);
        for (i, stderr) in &failures {
            eprintln!(
                "error: `{cxx}` failed to compile {}:\n{stderr}",
                sources[*i].display()
            );
        }
        exit(1);
    }

    let library = out_dir.join("libscrivet_engine.a");
    let _ = fs::remove_file(&library);
    let ar = env::var("AR").unwrap_or_else(|_| "ar".to_owned());
    let output = Command::new(&ar)
        .arg("crs")
        .arg(&library)
        .args(&objects)
        .output()
        .unwrap_or_else(|err| fatal(&missing_tool("an archiver", &ar, "AR", &err)));
    if !output.status.success() {
        fatal(&format!(
            "`{ar}` failed to archive the engine:\n{}",
            String::from_utf8_lossy(&output.stderr)
        ));
    }

    println!("cargo:rustc-link-search=native={}", out_dir.display());
    println!("cargo:rustc-link-lib=static=scrivet_engine");
    let runtime = env::var("SCRIVET_CXX_RUNTIME").unwrap_or_else(|_| default_runtime().to_owned());
    if !runtime.is_empty() {
        println!("cargo:rustc-link-lib={runtime}");
    }
}

/// Every `.cpp` file below `dir`.
fn collect_sources(dir: &Path, sources: &mut Vec<PathBuf>) {
    let mut pending = vec![dir.to_path_buf()];
    while let Some(dir) = pending.pop() {
        let entries = fs::read_dir(&dir)
            .unwrap_or_else(|err| fatal(&format!("cannot read {}: {err}", dir.display())));
        for entry in entries {
            let path = entry
                .unwrap_or_else(|err| fatal(&format!("cannot read {}: {err}", dir.display())))
                .path();
            if path.is_dir() {
                pending.push(path);
            } else if path.extension().is_some_and(|ext| ext == "cpp") {
                sources.push(path);
            }
        }
    }
}

/// The compiler flags: C++20, position-independent code, cargo's optimisation
/// level and debug setting, then `CXXFLAGS`.
fn compile_flags(root: &Path) -> Vec<String> {
    let opt = match env::var("OPT_LEVEL").as_deref() {
        Ok("1") => "-O1",
        Ok("2") => "-O2",
        Ok("3") => "-O3",
        Ok("s") | Ok("z") => "-Os",
        _ => "-O0",
    };
    let mut flags = vec![
        "-std=c++20".to_owned(),
        "-fPIC".to_owned(),
        opt.to_owned(),
        format!("-I{}", root.display()),
    ];
    if env::var("DEBUG").is_ok_and(|debug| debug != "false" && debug != "0") {
        flags.push("-g".to_owned());
    }
    if let Ok(extra) = env::var("CXXFLAGS") {
        flags.extend(extra.split_whitespace().map(str::to_owned));
    }
    flags
}

/// The C++ runtime library of the target's usual compiler.
fn default_runtime() -> &'static str {
    match env::var("CARGO_CFG_TARGET_OS").as_deref() {
        Ok("macos" | "ios" | "freebsd" | "openbsd" | "netbsd" | "dragonfly") => "c++",
        _ => "stdc++",
    }
}

fn missing_tool(what: &str, program: &str, var: &str, err: &std::io::Error) -> String {
    format!("scrivet needs {what}: could not run `{program}` (set {var} to choose one): {err}")
}

fn fatal(message: &str) -> ! {
    eprintln!("error: {message}");
    exit(1)
}
