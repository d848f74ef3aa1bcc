//! Compiles the C++ engine under `src/` and `platform/` into a static library
//! and links it, with the C++ compiler named by `CXX` (default `c++`).
//!
//! Every clean build of a crate that uses scrivet compiles this script first,
//! so it is kept to plain code that compiles fast: no threads, few generics.

use std::env;
use std::fs::{self, File};
use std::io;
use std::path::{Path, PathBuf};
use std::process::{exit, Child, Command};

fn main() {
    let root = PathBuf::from(env::var_os("CARGO_MANIFEST_DIR").expect("CARGO_MANIFEST_DIR"));
    let out_dir = PathBuf::from(env::var_os("OUT_DIR").expect("OUT_DIR"));
    // The engine's sources, not the Rust files beside them in `src/`: editing
    // the bridge must not recompile the engine. A C++ file new to `src/` is
    // seen once any listed file changes.
    println!("cargo:rerun-if-changed={}", root.join("platform").display());
    println!("cargo:rerun-if-changed={}", root.join("include").display());
    let mut sources = Vec::new();
    for path in read_dir(&root.join("src")) {
        if has_extension(&path, "cpp") || has_extension(&path, "hpp") {
            println!("cargo:rerun-if-changed={}", path.display());
        }
        if has_extension(&path, "cpp") {
            sources.push(path);
        }
    }
    collect_sources(&root.join("platform"), &mut sources);
    for var in ["CXX", "CXXFLAGS", "AR", "SCRIVET_CXX_RUNTIME"] {
        println!("cargo:rerun-if-env-changed={var}");
    }

    let cxx = env::var("CXX").unwrap_or_else(|_| "c++".to_owned());
    let flags = compile_flags(&root);
    // The files are few and small: all compile at once. Each compiler writes
    // its messages to a file, so none blocks on a full pipe before it is
    // waited for.
    let mut compiles: Vec<Child> = Vec::new();
    for (i, source) in sources.iter().enumerate() {
        let mut compile = Command::new(&cxx);
        compile
            .args(&flags)
            .arg("-c")
            .arg(source)
            .arg("-o")
            .arg(out_dir.join(format!("{i}.o")));
        compiles.push(spawn_logged(
            &mut compile,
            &out_dir.join(format!("{i}.log")),
            "a C++20 compiler",
            &cxx,
            "CXX",
        ));
    }
    let mut failed = false;
    for (i, mut child) in compiles.into_iter().enumerate() {
        if !check(child.wait(), "wait for the compiler").success() {
            let messages = fs::read_to_string(out_dir.join(format!("{i}.log"))).unwrap_or_default();
            eprintln!(
                "error: `{cxx}` failed to compile {}:\n{messages}",
                sources[i].display()
            );
            failed = true;
        }
    }
    if failed {
        exit(1);
    }

    let library = out_dir.join("libscrivet_engine.a");
    let _ = fs::remove_file(&library);
    let ar = env::var("AR").unwrap_or_else(|_| "ar".to_owned());
    let mut archive = Command::new(&ar);
    archive.arg("crs").arg(&library);
    for i in 0..sources.len() {
        archive.arg(out_dir.join(format!("{i}.o")));
    }
    let log = out_dir.join("ar.log");
    if !check(
        spawn_logged(&mut archive, &log, "an archiver", &ar, "AR").wait(),
        "wait for the archiver",
    )
    .success()
    {
        let messages = fs::read_to_string(&log).unwrap_or_default();
        fatal(&format!("`{ar}` failed to archive the engine:\n{messages}"));
    }

    println!("cargo:rustc-link-search=native={}", out_dir.display());
    println!("cargo:rustc-link-lib=static=scrivet_engine");
    let runtime = env::var("SCRIVET_CXX_RUNTIME").unwrap_or_else(|_| default_runtime().to_owned());
    if !runtime.is_empty() {
        println!("cargo:rustc-link-lib={runtime}");
    }
}

fn read_dir(dir: &Path) -> Vec<PathBuf> {
    let mut paths = Vec::new();
    for entry in check(fs::read_dir(dir), "read the engine's sources") {
        paths.push(check(entry, "read the engine's sources").path());
    }
    paths.sort();
    paths
}

fn has_extension(path: &Path, extension: &str) -> bool {
    path.extension().is_some_and(|ext| ext == extension)
}

/// Every `.cpp` file below `dir`.
fn collect_sources(dir: &Path, sources: &mut Vec<PathBuf>) {
    for path in read_dir(dir) {
        if path.is_dir() {
            collect_sources(&path, sources);
        } else if has_extension(&path, "cpp") {
            sources.push(path);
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
        for flag in extra.split_whitespace() {
            flags.push(flag.to_owned());
        }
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

fn check<T>(result: io::Result<T>, what: &str) -> T {
    match result {
        Ok(value) => value,
        Err(err) => fatal(&format!("cannot {what}: {err}")),
    }
}

/// Starts `command` with its messages going to the file `log`. A program that
/// cannot be started at all, `what` named by the variable `var`, ends the build.
fn spawn_logged(command: &mut Command, log: &Path, what: &str, program: &str, var: &str) -> Child {
    let log = check(File::create(log), "create a log file");
    match command.stderr(log).spawn() {
        Ok(child) => child,
        Err(err) => fatal(&format!(
            "scrivet needs {what}: could not run `{program}` (set {var} to choose one): {err}"
        )),
    }
}

fn fatal(message: &str) -> ! {
    eprintln!("error: {message}");
    exit(1)
}
