#pragma once

class Sandbox;

/// The programme's web pages: privileges, introduction, terms and questions.
void addProgrammePages(Sandbox& sandbox);
